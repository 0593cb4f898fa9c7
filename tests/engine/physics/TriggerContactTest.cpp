/*
 * Checks when contacts between a trigger and another collider begin and end, who is told, and in
 * what order. A door trigger and a solid player, both with listeners, are the standing pair; tests
 * move or change one, step the engine and compare the journal. Beginnings are told in a physics
 * step, while some endings are told within the call that causes them. The last test compares the
 * reported contacts of about three hundred boxes with a plain check of overlapping pairs.
 */
#include <functional>
#include <random>
#include <set>

#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Templates.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using EngineTest::Journal;

struct TriggerContactTest : EngineTest::PhysicsFixture {
    // Spans -0.5 to 0.5 on each axis; the player starts at 4.5 to 5.5 along x, so the pair is
    // apart until something moves.
    Engine::BoxCollider& door = Box("door", Vector3::Zero(), Vector3::One(), true);
    Engine::BoxCollider& player = Box("player", Vector3(5, 0, 0));

    void SetUp() override {
        Listen(door);
        Listen(player);
    }
    void MovePlayer(Vector3 to) { player.GetTransform().SetPosition(to); }
};

TEST_F(TriggerContactTest, BothSidesHearEnterOnceAndExitOnce) {
    engine.Step();
    EXPECT_TRUE(Take().empty());
    MovePlayer({0.8f, 0, 0});
    EXPECT_TRUE(Take().empty()) << "contacts wait for a physics step";
    engine.Step();
    // The side whose change began the contact hears first.
    EXPECT_EQ(Take(), (Journal{"player: enter door", "door: enter player"}));
    MovePlayer({0.6f, 0.2f, 0});
    engine.Step(3);
    EXPECT_TRUE(Take().empty()) << "moving inside is no new contact";
    MovePlayer({3, 0, 0});
    engine.Step();
    EXPECT_EQ(Take(), (Journal{"player: exit door", "door: exit player"}));
}

TEST_F(TriggerContactTest, OnlyPairsWithATriggerOfTheSameKindMeet) {
    Listen(Box("wall", Vector3(5.5f, 0, 0)));                   // solid on solid
    Listen(Box2D("flat", Vector2(5, 0), Vector2(1, 1), true));  // 2D trigger on 3D boxes
    Listen(Circle("coin", Vector2(5.4f, 0), 0.5f));             // 2D solid in the 2D trigger
    // The wall (5 to 6) does overlap the player (4.5 to 5.5), and the flat box lies over both, so
    // only the lack of a trigger and the difference in kind keep them quiet.
    engine.Step();
    EXPECT_EQ(Take(), (Journal{"flat: enter coin", "coin: enter flat"}));
}

TEST_F(TriggerContactTest, ACircleMeetsWhatItsRoundEdgeReaches) {
    auto& coin = Circle("coin", Vector2(0, 0), 0.5f, true);
    // Its nearest corner is (0.4, 0.4), 0.57 from the coin's centre and outside the radius of 0.5.
    // At size 1 that corner is (0.2, 0.2), 0.28 away.
    auto& corner = Box2D("corner", Vector2(0.7f, 0.7f), Vector2(0.6f, 0.6f));  // in the circle's square only
    Listen(coin);
    engine.Step();
    EXPECT_TRUE(Take().empty());
    corner.SetSize(Vector2(1.0f, 1.0f));  // a new size is a new shape, though nothing moved
    engine.Step();
    EXPECT_EQ(Take(), (Journal{"coin: enter corner"}));
}

TEST_F(TriggerContactTest, NoContactsWhileTimeStands) {
    engine.Step();
    engine.GetRuntime().GetClock().SetTimeScale(0);
    MovePlayer(Vector3::Zero());
    // At time scale 0 these steps bring no contacts, so the overlap goes unreported until time
    // moves again.
    engine.Step(5);
    EXPECT_TRUE(Take().empty());
    engine.GetRuntime().GetClock().SetTimeScale(1);
    engine.Step();
    EXPECT_EQ(Take(), (Journal{"player: enter door", "door: enter player"}));
}

// Every way a contact can end without the player walking away.
struct Ending {
    const char* name;
    std::function<void(TriggerContactTest&)> act;
    bool atOnce;       // told before the call returns, not at the next step or frame end
    Journal expected;  // an object that is gone or inactive hears nothing
};

struct ContactEndingTest : TriggerContactTest, ::testing::WithParamInterface<Ending> {};

TEST_P(ContactEndingTest, EndsTheContactOnceOnTheSidesStillThere) {
    MovePlayer(Vector3::Zero());
    engine.Step();
    Take();
    GetParam().act(*this);
    // The expected exits must show up in one of the two takes and the other must be empty, which
    // catches an ending told early, late or twice.
    EXPECT_EQ(Take(), GetParam().atOnce ? GetParam().expected : Journal{});
    engine.Step(3);
    EXPECT_EQ(Take(), GetParam().atOnce ? Journal{} : GetParam().expected);
}

// The side whose change ended the contact hears first.
const Journal kPlayerThenDoor{"player: exit door", "door: exit player"};
const Journal kDoorThenPlayer{"door: exit player", "player: exit door"};
// For a player deactivated or destroyed as a whole. Destroying its collider alone leaves the
// object and its listener, so that case expects both sides to hear.
const Journal kDoorExits{"door: exit player"};

INSTANTIATE_TEST_SUITE_P(
    Endings, ContactEndingTest,
    ::testing::Values(
        Ending{"ColliderDisabled", [](auto& t) { t.player.SetEnabled(false); }, true, kPlayerThenDoor},
        Ending{"ObjectDeactivated", [](auto& t) { t.player.GetSceneObject().SetActive(false); }, true,
               kDoorExits},
        Ending{"ColliderDestroyedNow", [](auto& t) { t.world.DestroyImmediate(t.player); }, true,
               kPlayerThenDoor},
        Ending{"ObjectDestroyedAtFrameEnd", [](auto& t) { t.world.Destroy(t.player.GetSceneObject()); },
               false, kDoorExits},
        Ending{"TriggerFlagCleared", [](auto& t) { t.door.SetIsTrigger(false); }, false, kDoorThenPlayer},
        Ending{"LayersSetApart",
               [](auto& t) {
                   // The boxes go on overlapping; the pair of layers, 8 for the player and 0 for
                   // the door, is what ends the contact.
                   t.physics.GetLayers().IgnoreCollision(8, 0);
                   t.player.GetSceneObject().SetLayer(8);
               },
               false, kPlayerThenDoor}),
    [](const auto& info) { return std::string(info.param.name); });

// A listener that switches another collider off as soon as it hears of a contact.
class Disabler : public Engine::Component {
public:
    explicit Disabler(Engine::Collider& victim) : victim_(&victim) {}
    void OnTriggerEnter(Engine::Collider&) override {
        if (Engine::Collider* v = victim_.Get()) v->SetEnabled(false);
    }

private:
    Engine::Ref<Engine::Collider> victim_;
};

TEST_F(TriggerContactTest, AContactEndedByACallbackIsToldAfterItsStart) {
    // Spans -1 to 0, so it already overlaps the door, but no step has run to report it. Both
    // contacts therefore begin in the same step.
    auto& other = Box("other", Vector3(-0.5f, 0, 0));
    Listen(other);
    player.GetSceneObject().AddComponent<Disabler>(other);
    MovePlayer({0.5f, 0, 0});
    engine.Step();
    // The player's callback disables the other box before that box's own enter is told. The enter
    // still comes first, then the exits, with the disabled side leading.
    EXPECT_EQ(Take(), (Journal{"door: enter player", "player: enter door", "door: enter other",
                               "other: enter door", "other: exit door", "door: exit other"}));
}

TEST_F(TriggerContactTest, ATemplateColliderTakesItsFields) {
    Engine::Runtime& runtime = engine.GetRuntime();
    // Has to come before the template is built, which names BoxCollider by its class name.
    Engine::RegisterPhysics(runtime.GetComponents());
    const auto tree = nlohmann::json::parse(R"({"name": "lamp", "position": [5, 3, 0], "components": [
        {"class": "BoxCollider", "fields": {"isTrigger": true, "center": {"x": 0, "y": -3, "z": 0},
                                            "size": {"x": 2, "y": 2, "z": 2}}}]})");
    Engine::SceneObject* lamp = runtime.GetTemplates().Instantiate(tree, nullptr, "lamp");
    ASSERT_NE(lamp, nullptr);
    lamp->AddComponent<EngineTest::Listener>(journal);
    auto* box = lamp->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    // The lamp's y of 3 and the centre's -3 cancel, so the box sits around the player at (5, 0,
    // 0). Taking half of size 2 from that gives (4, -1, -1).
    EXPECT_EQ(box->GetBounds().Min(), Vector3(4, -1, -1));
    engine.Step();
    EXPECT_EQ(Take(), (Journal{"player: enter lamp", "lamp: enter player"}));
}

// Many boxes of mixed sizes, a tenth of them triggers, a third moving each step: the contacts the events
// describe are always exactly the overlapping pairs with a trigger.
class PairLog : public Engine::Component {
public:
    using Pairs = std::set<std::pair<std::string, std::string>>;
    explicit PairLog(Pairs& pairs) : pairs_(pairs) {}
    void OnTriggerEnter(Engine::Collider& other) override {
        EXPECT_TRUE(pairs_.insert(Key(other)).second) << "entered twice";
    }
    void OnTriggerExit(Engine::Collider& other) override {
        EXPECT_EQ(pairs_.erase(Key(other)), 1u) << "left unentered";
    }

private:
    // Ordered as listener then other, so one contact gives two entries, one from each side. Names
    // stand for objects here, so they must be unique.
    std::pair<std::string, std::string> Key(Engine::Collider& other) {
        return {GetSceneObject().Name(), other.GetSceneObject().Name()};
    }
    Pairs& pairs_;
};

TEST_F(TriggerContactTest, ContactsFollowTheOverlapsOfManyMovingBoxes) {
    PairLog::Pairs told;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-20.0f, 20.0f), size(0.2f, 6.0f), chance(0.0f, 1.0f);
    std::vector<Engine::BoxCollider*> boxes{&door, &player};
    for (int i = 0; i < 300; ++i)
        boxes.push_back(&Box("b" + std::to_string(i), {place(random), place(random), place(random) * 0.2f},
                             {size(random), size(random), size(random)}, chance(random) < 0.1f));
    for (auto* b : boxes) b->GetSceneObject().AddComponent<PairLog>(told);
    for (int step = 0; step < 30; ++step) {
        for (auto* b : boxes)
            if (chance(random) < 0.3f)
                b->GetTransform().Translate({place(random) * 0.1f, place(random) * 0.1f, 0}, true);
        // Index 5 is b3, after the door, the player and b0 to b2. Its growth must be noticed even
        // if it did not move this step.
        if (step == 10) boxes[5]->SetSize(boxes[5]->Size() * 3.0f);
        engine.Step();
        // Rebuilt each step over both orders of a pair, to match the two entries a contact leaves
        // in the log.
        PairLog::Pairs expected;
        for (auto* a : boxes)
            for (auto* b : boxes)
                if (a != b && (a->IsTrigger() || b->IsTrigger()) && a->GetBounds().Intersects(b->GetBounds()))
                    expected.insert({a->GetSceneObject().Name(), b->GetSceneObject().Name()});
        ASSERT_EQ(told, expected) << "after step " << step;
    }
    world.ReplaceActiveScene("after");  // the last exits while the log is still here
}

}  // namespace
