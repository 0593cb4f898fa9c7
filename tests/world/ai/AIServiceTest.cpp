// Whether the crowd may come, by map and time of day.

#include <gtest/gtest.h>

#include "story/maps/MapMgr.h"
#include "support/ConsoleCapture.h"
#include "world/ai/AIFixture.h"
#include "world/ai/AIService.h"
#include "world/characters/models/ModelPuppet2D.h"

namespace {

using namespace Zeph;

TEST(AIServiceTest, CrowdsComeOnlyToTheStreetsByDayAndAtDusk) {
    EngineTest::GameEngine engine;
    struct Case {
        EGameMap map;
        EMapWeather weather;
        bool passersby;
        bool vehicles;
        int32_t every;  // first second of the interval, 0 when no one comes
    };
    // By day the main street draws both kinds, at dusk only passers-by and less often, while the
    // corner has no vehicles and the looping street has nothing else. An interval of 18 means a
    // value from 18 up to, but not including, 20.
    const Case cases[] = {
        {EGameMap::主街道, EMapWeather::白天, true, true, 18},
        {EGameMap::主街道, EMapWeather::傍晚, true, false, 24},
        {EGameMap::主街道, EMapWeather::夜晚, false, false, 0},
        {EGameMap::步行街, EMapWeather::阴天, false, false, 0},
        {EGameMap::街角, EMapWeather::白天, true, false, 18},
        {EGameMap::街道循环, EMapWeather::白天, false, true, 0},
        {EGameMap::街道循环, EMapWeather::傍晚, false, false, 0},
        {EGameMap::家, EMapWeather::白天, false, false, 0},
    };
    AIService& crowd = AIService::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.map) + "/" + NameOf(c.weather));
        MapMgr::nowMapId = c.map;
        MapMgr::weatherCur = c.weather;
        // Both start as true, so a false afterwards was set by this call and is not left over from
        // the case before.
        crowd.allowPasserbyCreated = crowd.allowVehicleCreated = true;
        crowd.SetTimeInfo();
        EXPECT_EQ(crowd.allowPasserbyCreated, c.passersby);
        EXPECT_EQ(crowd.allowVehicleCreated, c.vehicles);
        if (c.every != 0) {
            EXPECT_GE(crowd.passerbyAppearTime, c.every);
            EXPECT_LT(crowd.passerbyAppearTime, c.every + 2);
        }
    }
    // Map, weather and service are process-wide and outlive the engine of this test, so they are
    // put back for the tests that follow.
    MapMgr::nowMapId = EGameMap::None;
    MapMgr::weatherCur = EMapWeather::白天;
    AIService::ReleaseInstance();
}

class AIServiceMapTest : public AITest::AIFixture {
protected:
    // Runs before the base destructor, so the service is released while the fixture's engine still
    // exists. Being in the destructor, it also happens after a failed assertion.
    ~AIServiceMapTest() override {
        MapMgr::nowMapId = EGameMap::None;
        MapMgr::weatherCur = EMapWeather::白天;
        AIService::ReleaseInstance();
    }
    // Role 4 on the map, its bone-sprite model (if any) in that motion.
    RoleCharacter& Standing(bool puppet, int32_t motion) {
        // Without the puppet the role is still on the map under its id, but has no animator from
        // which a motion could be read.
        RoleCharacter& role = Make<RoleCharacter>("Oskarn", [](RoleCharacter& r) { r.characterId = 4; });
        if (puppet) {
            Engine::SceneObject& model = engine->GetWorld().CreateObject("Model", &role.GetTransform());
            auto& bones = model.AddComponent<ModelPuppet2D>();
            bones.animator = &model.AddComponent<Engine::Animator>();
            bones.animator->SetInteger("EMotion", motion);
            // The model is linked by hand, as nothing is loaded here that would do it. Motion 501
            // set on its animator is what makes the role count as standing idle.
            role.modelPuppet2D = &bones;
        }
        return role;
    }
};

TEST_F(AIServiceMapTest, OnTheCornerOskarnStandingIdleBringsStudentsByDayAndDusk) {
    MapMgr::nowMapId = EGameMap::街角;
    struct Case {
        bool puppet;
        int32_t motion;
        EMapWeather weather;
        bool oskarn, passersby;
        int32_t every;
    };
    // With the role idle in 501, dusk gets the daytime interval of 18 instead of 24, and at night
    // the role is found although nobody may come. In motion 0 or without a model, the role is not
    // taken and the ordinary values for the corner apply.
    const Case cases[] = {
        {true, 501, EMapWeather::白天, true, true, 18},   {true, 501, EMapWeather::傍晚, true, true, 18},
        {true, 501, EMapWeather::夜晚, true, false, 18},  {true, 0, EMapWeather::傍晚, false, true, 24},
        {false, 501, EMapWeather::白天, false, true, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.puppet << " in " << c.motion << " " << NameOf(c.weather));
        MapMgr::weatherCur = c.weather;
        RoleCharacter& role = Standing(c.puppet, c.motion);
        // The service is new for each case, because it is released at the end of the loop; a role
        // found earlier cannot answer for the next one.
        AIService& crowd = AIService::Instance();
        crowd.SetTimeInfo();
        EXPECT_EQ(crowd.Oskarn.Get(), c.oskarn ? &role.GetSceneObject() : nullptr);
        EXPECT_EQ(crowd.allowPasserbyCreated, c.passersby);
        EXPECT_FALSE(crowd.allowVehicleCreated);
        EXPECT_GE(crowd.passerbyAppearTime, c.every);
        EXPECT_LT(crowd.passerbyAppearTime, c.every + 2);
        engine->GetWorld().DestroyImmediate(role.GetSceneObject());
        AIService::ReleaseInstance();
        engine->Step();
    }
}

TEST_F(AIServiceMapTest, TheMainStreetsBusStopIsFoundByDay) {
    MapMgr::nowMapId = EGameMap::主街道;
    Character& stop = Make<Character>("公交站", [](Character& c) { c.characterId = 3106; });
    // Dusk goes first on purpose: a pass that does not look for the stop must not keep the later
    // daytime pass from finding it.
    for (const EMapWeather weather : {EMapWeather::傍晚, EMapWeather::白天}) {
        MapMgr::weatherCur = weather;
        AIService::Instance().SetTimeInfo();
    }
    EXPECT_EQ(AIService::Instance().busStop.Get(), &stop.GetSceneObject());
    // The old service still holds the stop it found by day, so the dusk check needs a fresh one.
    AIService::ReleaseInstance();
    engine->Step();
    MapMgr::weatherCur = EMapWeather::傍晚;
    AIService::Instance().SetTimeInfo();
    EXPECT_FALSE(AIService::Instance().busStop) << "not looked for at dusk";
}

}  // namespace
