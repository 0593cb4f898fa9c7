#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"
#include "support/Recorder.h"

namespace {

using Engine::SceneObject;
using EngineTest::Journal;
using EngineTest::Recorder;

struct RootOrderTest : ::testing::Test {
    Journal journal;  // first: components write to it until the engine is gone
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::World& world = engine.GetWorld();
    Engine::Scene& scene = world.ActiveScene();
};

// Random removals from anywhere, moves, trips under another object and back, and moves to the keep-alive
// set, checked against a plain list after every step: order, count, lookup by name and sibling index.
TEST_F(RootOrderTest, RootOrderFollowsEveryRemovalMoveAndReparent) {
    std::mt19937 rng(7);
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    std::vector<SceneObject*> model;
    std::vector<SceneObject*> parked;  // under another object for now
    int made = 0;
    for (int step = 0; step < 600; ++step) {
        const int op = static_cast<int>(pick(model.size() < 4 ? 3 : 8));
        if (op <= 2) {
            model.push_back(&world.CreateObject("r" + std::to_string(made++)));
        } else if (op == 3) {
            const size_t i = pick(model.size());
            world.DestroyImmediate(*model[i]);
            model.erase(model.begin() + static_cast<long>(i));
        } else if (op == 4) {
            const size_t i = pick(model.size());
            const int to = static_cast<int>(pick(model.size() + 2)) - 1;  // out of range both ways too
            SceneObject* o = model[i];
            o->GetTransform().SetSiblingIndex(to);
            model.erase(model.begin() + static_cast<long>(i));
            model.insert(model.begin() + std::clamp(to, 0, static_cast<int>(model.size())), o);
        } else if (op == 5) {
            const size_t i = pick(model.size());
            const size_t host = (i + 1 + pick(model.size() - 1)) % model.size();
            SceneObject* o = model[i];
            Engine::Transform& under =
                world.CreateObject("host", &model[host]->GetTransform()).GetTransform();
            o->GetTransform().SetParent(&under);
            parked.push_back(o);
            model.erase(model.begin() + static_cast<long>(i));
        } else if (op == 6 && !parked.empty()) {
            const size_t i = pick(parked.size());
            parked[i]->GetTransform().SetParent(nullptr);  // back as the last root
            model.push_back(parked[i]);
            parked.erase(parked.begin() + static_cast<long>(i));
        } else if (op == 7) {
            const size_t i = pick(model.size());
            world.KeepAlive(*model[i]);
            model.erase(model.begin() + static_cast<long>(i));
        }
        // Gone with its host, or moved to the keep-alive set with it.
        std::erase_if(parked, [&](SceneObject* o) { return !o->IsAlive() || o->GetScene() != &scene; });

        ASSERT_EQ(scene.RootObjects(), model) << "step " << step;
        ASSERT_EQ(scene.RootCount(), model.size());
        for (SceneObject* o : model) ASSERT_EQ(world.FindRootObject(o->Name()), o) << "step " << step;
        if (step % 50 != 49) continue;  // reading an index squeezes the list, so only now and then
        for (size_t i = 0; i < model.size(); ++i)
            ASSERT_EQ(model[i]->GetTransform().SiblingIndex(), static_cast<int>(i));
    }
    engine.Step();
}

TEST_F(RootOrderTest, SameNamedRootsAreFoundInRootOrder) {
    SceneObject& first = world.CreateObject("twin");
    world.CreateObject("between");
    SceneObject& second = world.CreateObject("twin");
    SceneObject& third = world.CreateObject("twin");
    third.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(world.FindRootObject("twin"), &third);
    world.DestroyImmediate(third);
    EXPECT_EQ(world.FindRootObject("twin"), &first);
    world.DestroyImmediate(first);
    EXPECT_EQ(world.FindRootObject("twin"), &second);
}

// Destroy callbacks that destroy other roots (before and after their own), their own object, their root
// and a sibling, that move a root and make new ones, while the scene is emptied: each object is destroyed
// once and nothing is left.
TEST_F(RootOrderTest, DestroyCallbacksThatDestroyMoveOrMakeObjectsDuringTeardown) {
    struct Meddler : Engine::Component {
        std::vector<Engine::Ref<SceneObject>> victims;
        Engine::Ref<SceneObject> moved;
        Engine::Ref<SceneObject> newParent;
        Journal* spawnInto = nullptr;
        void OnDestroyed() override {
            Engine::World& w = GetSceneObject().GetWorld();
            for (auto& v : victims)
                if (SceneObject* o = v.Get()) w.DestroyImmediate(*o);
            if (moved && newParent) moved->GetTransform().SetParent(&newParent->GetTransform());
            if (spawnInto) w.CreateObject("late").AddComponent<Recorder>(*spawnInto, "late");
        }
    };
    std::vector<SceneObject*> all;
    auto make = [&](std::string name, Engine::Transform* parent = nullptr) -> SceneObject& {
        SceneObject& o = world.CreateObject(name, parent);
        o.AddComponent<Recorder>(journal, name);
        all.push_back(&o);
        return o;
    };
    for (int i = 0; i < 6; ++i) make("r" + std::to_string(i));
    SceneObject& c0 = make("c0", &all[3]->GetTransform());
    make("c1", &all[3]->GetTransform());
    auto& rootMeddler = all[2]->AddComponent<Meddler>();
    rootMeddler.victims = {all[0], all[4], all[2]};
    rootMeddler.moved = all[5];
    rootMeddler.newParent = all[3];
    rootMeddler.spawnInto = &journal;
    c0.AddComponent<Meddler>().victims = {all[3], all[7], &c0};

    world.DestroyImmediate(*all[1]);
    ASSERT_EQ(scene.RootObjects(), (std::vector<SceneObject*>{all[0], all[2], all[3], all[4], all[5]}));
    world.ReplaceActiveScene("next");
    engine.Step();

    std::vector<std::string> destroyed;
    for (const std::string& e : journal)
        if (e.ends_with(":destroyed")) destroyed.push_back(e.substr(0, e.find(':')));
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, (std::vector<std::string>{"c0", "c1", "late", "r0", "r1", "r2", "r3", "r4", "r5"}));
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
    EXPECT_EQ(world.FindRootObject("late"), nullptr);
}

}  // namespace
