// The traffic driving through and out of the map, and the cat's stroll and rest.

#include <cmath>

#include "story/maps/InteractiveObjectAlpha.h"
#include "world/AdapterAudioVolume.h"
#include "world/ai/AIFixture.h"
#include "world/ai/AIService.h"
#include "world/ai/CatAIMoving.h"
#include "world/ai/CatAIPolicy.h"
#include "world/ai/CatAIStay.h"
#include "world/ai/VehicleAIPolicy.h"

namespace AITest {
namespace {

// Puts the vehicle and cat policies to work on characters made in code and checks the states,
// distances and times that come out. Made builds a role with its id and place, Think gives it the
// policy under test, and the engine is then stepped while SecondsUntil measures how long a change
// takes. The vehicle test writes MapMgr::nowMapId before it makes each car, since the outcome
// differs by map. The cat test starts the walk itself through SetAI, then follows the cat from
// stroll to rest to standing still.
class TrafficAndCatAITest : public AIFixture {
protected:
    ~TrafficAndCatAITest() override { AIService::ReleaseInstance(); }

    // A role made in code with that id, standing at x.
    RoleCharacter& Made(int32_t id, float x, const std::function<void(RoleCharacter&)>& preset = nullptr) {
        RoleCharacter& role = Make<RoleCharacter>(std::to_string(id), [&](RoleCharacter& r) {
            r.characterId = id;
            if (preset) preset(r);
        });
        role.GetTransform().SetPosition({x, 0, 0});
        engine->Step();
        return role;
    }
};

TEST_F(TrafficAndCatAITest, AVehicleWithASpeedDrivesLeftAndLeavesPastTheMapsEnd) {
    struct Case {
        EGameMap map;
        bool fades;  // hides behind nothing on the two street maps
    };
    for (const Case c : {Case{EGameMap::主街道, true}, Case{EGameMap::街道, false}, Case{EGameMap::街道循环, false}}) {
        SCOPED_TRACE(NameOf(c.map));
        MapMgr::nowMapId = c.map;
        Engine::AudioSource* engineSound = nullptr;
        // The preset hangs a disabled sound source under the car, so the later check that it is
        // enabled passes only if something turned it on during the drive.
        RoleCharacter& car = Made(1503, 5, [&](RoleCharacter& r) {
            Engine::SceneObject& sound = engine->GetWorld().CreateObject("Sound", &r.GetTransform());
            engineSound = &sound.AddComponent<Engine::AudioSource>();
            engineSound->SetEnabled(false);
        });
        Think<VehicleAIPolicy>(car).SetSetting(4);
        // From x = 5 to -10 is 15 units, 3.75 s at 4 units a second; with the half second added,
        // 4.25 s is expected, well inside the limit of 10.
        const float seconds = SecondsUntil([&] { return !car.GetSceneObject().ActiveSelf(); }, 10);
        EXPECT_NEAR(seconds, 0.5f + 15.0f / 4, 0.05f) << "from the first think, 4 units a second to x = -10";
        EXPECT_EQ(car.curMotion, static_cast<EMotion>(1));
        EXPECT_TRUE(engineSound->Enabled());
        const auto* adapter = engineSound->GetSceneObject().GetComponent<AdapterAudioVolume>();
        ASSERT_NE(adapter, nullptr);
        EXPECT_EQ(adapter->audioSource.Get(), engineSound);
        EXPECT_EQ(car.GetSceneObject().GetComponent<ObjectAlphaEvent>() != nullptr, c.fades);
        engine->GetWorld().DestroyImmediate(car.GetSceneObject());
    }

    RoleCharacter& parked = Made(1504, 0);
    Think<VehicleAIPolicy>(parked);
    engine->Step(120);
    EXPECT_EQ(parked.aiState, EAIState::静止) << "no speed, no drive";
}

TEST_F(TrafficAndCatAITest, TheCatStrollsTurningBackBeforeTheEdgeThenSitsAndRests) {
    // At 9 the cat must walk left and at -9 right; at 0 neither edge is near, so either direction
    // passes.
    for (const float x : {9.0f, -9.0f, 0.0f}) {
        SCOPED_TRACE(x);
        RoleCharacter& cat = Made(11, x);
        Think<CatAIPolicy>(cat);
        engine->Step(120);
        EXPECT_EQ(cat.aiState, EAIState::静止) << "nothing moves a cat of itself";
        cat.SetAI(EAIState::移动);
        const auto* stroll = dynamic_cast<const CatAIMoving*>(cat.aiBehaviour);
        ASSERT_NE(stroll, nullptr);
        EXPECT_GE(stroll->moveTime, 5);
        EXPECT_LE(stroll->moveTime, 9);
        EXPECT_EQ(stroll->moveTime, std::floor(stroll->moveTime)) << "whole seconds";
        ASSERT_TRUE(cat.walkingOperation);
        EXPECT_EQ(cat.walkingOperation->characterId, 11);
        const float speed = cat.walkingOperation->moveSpeed;
        EXPECT_EQ(std::fabs(speed), 1.5f);
        if (x != 0) {
            EXPECT_EQ(speed > 0, x < 0) << "away from the near edge";
        }
        // Copied while the stroll is still the current behaviour, because the distance check needs
        // it after the cat has gone over to its rest.
        const float moveTime = stroll->moveTime;
        EXPECT_NEAR(SecondsUntil([&] { return cat.aiState == EAIState::停留; }, 10), moveTime, 0.05f);
        // The speed carries its sign, so this checks direction too: from 9 at -1.5 for 9 s the cat
        // ends at -4.5.
        EXPECT_NEAR(cat.GetTransform().Position().x - x, speed * moveTime, 0.1f);
        const auto* rest = dynamic_cast<const CatAIStay*>(cat.aiBehaviour);
        ASSERT_NE(rest, nullptr);
        EXPECT_GE(rest->stayTime, 12);
        EXPECT_LE(rest->stayTime, 20);
        EXPECT_NEAR(SecondsUntil([&] { return cat.aiState == EAIState::静止; }, 21), rest->stayTime, 0.05f);
        engine->GetWorld().DestroyImmediate(cat.GetSceneObject());
    }
}

}  // namespace
}  // namespace AITest
