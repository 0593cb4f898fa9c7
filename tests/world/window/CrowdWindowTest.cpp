// The street's crowd in a window: screenshots a second apart show passers-by walking, the bus driving in
// to its stop, standing there and leaving, and the bird standing on its perch and then flying. Each
// figure is found by the pixels that go when it is hidden, and followed by the middle of those pixels.
// The frames are saved beside the test's temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/resources/GoCacheService.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/movies/MovieConverter.h"
#include "story/movies/operations/CharacterOperation.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "world/ai/AIService.h"
#include "world/characters/Bird.h"
#include "world/characters/Passerby.h"

namespace {

using namespace Zeph;

constexpr int kSecond = 60;  // frames
// How much faster game time runs while the test only waits for a state and looks at no picture.
constexpr float kFastForward = 4;

// Where a figure is drawn: how many pixels go when it is hidden, and their middle.
struct Footprint {
    int pixels = 0;
    float x = 0, y = 0;
};

class CrowdWindowTest : public EngineTest::SampleWindowTest {
protected:
    // A started game on the main street, after the movie of the stroll.
    bool OnTheStreet() {
        if (!StartGame()) return false;
        EventMgr* events = GameFacade::GetEventMgr();
        if (!events || !events->PlayMovie("e-街头同行", true)) return false;
        FastForwardUntil([&] { return !events->IsRun(); }, 30);
        Frames(kSecond);
        maps = GameFacade::GetMapMgr();
        return !events->IsRun() && MapMgr::nowMapId == EGameMap::主街道 && maps && maps->nowMapTrans;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }
    // Up to `seconds` of game time for `done`, in a quarter of the frames: the figures think and move on
    // game time, every frame drawn at full size is what costs, and nothing drawn while waiting is looked at.
    bool FastForwardUntil(const std::function<bool()>& done, float seconds) {
        Engine::Time::SetTimeScale(kFastForward);
        for (int i = 0; i < static_cast<int>(seconds * kSecond / kFastForward) && !done(); ++i)
            runtime->RunFrame();
        Engine::Time::SetTimeScale(1);
        return done();
    }
    // The middle of the view, on the map's depth.
    static Engine::Vector3 ViewCentre() {
        const Engine::Vector3 at = Engine::Camera::Main()->GetTransform().Position();
        return {at.x, at.y, ZephConfig::mapZ};
    }

    // A passer-by from the crowd's pool walking from x at the speed, as the crowd service sends one in at
    // the map's edge.
    Passerby* Walker(int32_t id, float x, float speed) {
        Engine::SceneObject* go = AIService::Instance().GetAiFromCache(id);
        if (!go) return nullptr;
        auto walk = std::make_shared<CharacterOperation>();
        walk->characterId = id;
        walk->moveVector = {x, 0};
        walk->eCharacterOperation = ECharacterOperation::走路;
        walk->moveSpeed = speed;
        walk->moveTime = walk->RunTime = 10000;
        walk->idleType = EIdleType::站姿180闲置;
        MovieConverter::ConverPassersbyTransform(*walk);
        go->GetTransform().SetPosition({x, walk->initPosition.y, walk->initPosition.z + ZephConfig::mapZ});
        auto* walker = go->GetComponent<Passerby>();
        if (!walker) return nullptr;
        walker->SetAIParam(walk, true);
        walker->SetScale(walk->scale);
        return walker;
    }

    // The pixels that go when the character is hidden, within `across` units either side of its feet and
    // `up` above them (at its scale); it comes back afterwards. The frame with it is the one last drawn.
    Footprint Find(Character& c, float across, float up) {
        const Engine::Vector3 feet = c.GetTransform().Position();
        const float scale = std::fabs(c.GetTransform().LocalScale().y);
        const Engine::Vector3 low = Engine::Camera::Main()->WorldToScreenPoint(
            feet + Engine::Vector3{-across * scale, -0.5f * scale, 0});
        const Engine::Vector3 high =
            Engine::Camera::Main()->WorldToScreenPoint(feet + Engine::Vector3{across * scale, up * scale, 0});
        // Hidden by shrinking its model node for a frame (its bone sprites show themselves again whenever
        // their skeleton is posed), so that its routines and its AI run on as they would.
        const std::vector<uint8_t> shown = platform->LastFrame();
        Engine::Transform* model = c.modelParent.Get();
        if (!model) return {};
        const Engine::Vector3 kept = model->LocalScale();
        model->SetLocalScale(Engine::Vector3::Zero());
        runtime->RunFrame();
        const std::vector<uint8_t> hidden = platform->LastFrame();
        model->SetLocalScale(kept);
        runtime->RunFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        Footprint f;
        double sumX = 0, sumY = 0;
        for (int y = std::max(0, static_cast<int>(low.y));
             y < std::min(size.height, static_cast<int>(high.y)); ++y)
            for (int x = std::max(0, static_cast<int>(low.x));
                 x < std::min(size.width, static_cast<int>(high.x)); ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                const int d = std::abs(shown[at] - hidden[at]) + std::abs(shown[at + 1] - hidden[at + 1]) +
                              std::abs(shown[at + 2] - hidden[at + 2]);
                if (d <= 24) continue;
                ++f.pixels;
                sumX += x;
                sumY += y;
            }
        if (f.pixels) {
            f.x = static_cast<float>(sumX / f.pixels);
            f.y = static_cast<float>(sumY / f.pixels);
        }
        return f;
    }

    // The character's footprints a second apart, the first frame saved as `shot`; it must still be in the
    // AI state it started in at the second one.
    std::pair<Footprint, Footprint> ASecondApart(RoleCharacter& c, float across, float up,
                                                 const std::string& shot) {
        const EAIState state = c.aiState;
        EngineTest::KeepFrame(*platform, shot);
        const Footprint first = Find(c, across, up);
        Frames(kSecond - 2);  // finding took two frames
        EXPECT_EQ(c.aiState, state) << shot << ": still the same a second later";
        return {first, Find(c, across, up)};
    }

    // Window pixels to a world unit along x, at the map's depth.
    static float PixelsPerUnit() {
        const Engine::Vector3 c = ViewCentre();
        return Engine::Camera::Main()->WorldToScreenPoint(c + Engine::Vector3{1, 0, 0}).x -
               Engine::Camera::Main()->WorldToScreenPoint(c).x;
    }

    MapMgr* maps = nullptr;
};

TEST_F(CrowdWindowTest, PassersbyWalkTheBusComesStopsAndLeavesAndTheBirdPerchesThenFlies) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(OnTheStreet());
    const Engine::Vector3 centre = ViewCentre();
    const float ppu = PixelsPerUnit();
    ASSERT_GT(ppu, 1);

    // Two passers-by crossing the view from either side.
    Passerby* student = Walker(1001, centre.x - 14, 2.8f);
    Passerby* auntie = Walker(1007, centre.x + 14, -2.2f);
    ASSERT_TRUE(student && auntie);
    Frames(kSecond);
    EngineTest::KeepFrame(*platform, "crowd-walkers-a.png");
    const Footprint studentA = Find(*student, 2, 7), auntieA = Find(*auntie, 2, 7);
    Frames(kSecond);
    EngineTest::KeepFrame(*platform, "crowd-walkers-b.png");
    const Footprint studentB = Find(*student, 2, 7), auntieB = Find(*auntie, 2, 7);
    for (const auto& [what, a, b, way] : {std::tuple{"the student", studentA, studentB, 1.0f},
                                          std::tuple{"the auntie", auntieA, auntieB, -1.0f}}) {
        SCOPED_TRACE(what);
        EXPECT_GE(a.pixels, 100) << "drawn";
        EXPECT_GE(b.pixels, 100);
        EXPECT_GT((b.x - a.x) * way, ppu) << "walked more than a unit in the second, its own way";
        EXPECT_LT(std::fabs(b.y - a.y), ppu) << "along the street";
    }

    // The story's bus drives in from the right, stands at its stop and drives off.
    auto op = std::make_shared<CharacterOperation>();
    op->eCharacterOperation = ECharacterOperation::创建角色;
    op->characterId = 1501;
    op->name = "公交车";
    op->initPosition = SVector3(centre.x + 30, 0, 0);
    op->allowInteractive = false;
    auto* bus = dynamic_cast<RoleCharacter*>(op->Create());
    ASSERT_NE(bus, nullptr);
    const auto until = [&](const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) runtime->RunFrame();
        return done();
    };
    ASSERT_TRUE(until([&] { return bus->aiState == EAIState::移动; }, 2 * kSecond));
    Frames(kSecond / 4);
    const auto [in1, in2] = ASecondApart(*bus, 12, 7, "crowd-bus-driving-in.png");
    ASSERT_TRUE(until([&] { return bus->aiState == EAIState::停留; }, 3 * kSecond));
    Frames(kSecond / 10);
    const auto [stop1, stop2] = ASecondApart(*bus, 12, 7, "crowd-bus-stopped.png");
    ASSERT_TRUE(until([&] { return bus->aiState == EAIState::移动; }, 2 * kSecond));
    Frames(kSecond / 10);
    const auto [out1, out2] = ASecondApart(*bus, 12, 7, "crowd-bus-leaving.png");
    for (const Footprint& f : {in1, in2, stop1, stop2, out1, out2})
        EXPECT_GE(f.pixels, 2000) << "the bus is drawn";
    EXPECT_LT(in2.x - in1.x, -2 * ppu) << "driving in, to the left";
    EXPECT_LT(std::fabs(stop2.x - stop1.x), ppu)
        << "standing at its stop (walkers passing behind it move the middle of what it covers a little)";
    EXPECT_LT(out2.x - out1.x, -2 * ppu) << "leaving, to the left";
    bus->GetSceneObject().SetActive(false);

    // The street's bird, placed by its manager on a lamp: it lands on a perch in view, stands there, then
    // flies off. Its think draws when it goes.
    Bird* bird = nullptr;
    for (const Engine::Transform* copy :
         GoCacheService::Instance().GetCacheParent(ECacheFolder::角色)->Children())
        if (auto* b = copy->GetSceneObject().GetComponent<Bird>(); b && copy->GetSceneObject().ActiveSelf())
            bird = b;
    ASSERT_NE(bird, nullptr) << "the street's bird is out";
    const auto inView = [&] {
        const Engine::Vector3 at =
            Engine::Camera::Main()->WorldToScreenPoint(bird->GetTransform().Position());
        return at.x > 50 && at.x < platform->LastFrameSize().width - 50 && at.y > 50 &&
               at.y < platform->LastFrameSize().height - 50;
    };
    ASSERT_TRUE(FastForwardUntil([&] { return bird->aiState == EAIState::停留 && inView(); }, 60));
    Frames(kSecond / 10);
    const auto [perched1, perched2] = ASecondApart(*bird, 1.5f, 1.5f, "crowd-bird-perched.png");
    EXPECT_GE(perched1.pixels, 20) << "drawn on its perch";
    EXPECT_LT(std::fabs(perched2.x - perched1.x) + std::fabs(perched2.y - perched1.y), ppu / 2) << "standing";
    ASSERT_TRUE(FastForwardUntil([&] { return bird->aiState == EAIState::移动; }, 90));
    Frames(kSecond / 5);
    EngineTest::KeepFrame(*platform, "crowd-bird-flying.png");
    const Footprint flying = Find(*bird, 1.5f, 1.5f);
    EXPECT_GE(flying.pixels, 20) << "drawn in the air";
    EXPECT_GT(std::fabs(flying.x - perched2.x) + std::fabs(flying.y - perched2.y), ppu) << "off its perch";
}

}  // namespace
