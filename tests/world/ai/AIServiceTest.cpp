// Whether the crowd may come, by map and time of day.

#include <gtest/gtest.h>

#include "story/maps/MapMgr.h"
#include "support/ConsoleCapture.h"
#include "world/ai/AIService.h"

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
        crowd.allowPasserbyCreated = crowd.allowVehicleCreated = true;
        crowd.SetTimeInfo();
        EXPECT_EQ(crowd.allowPasserbyCreated, c.passersby);
        EXPECT_EQ(crowd.allowVehicleCreated, c.vehicles);
        if (c.every != 0) {
            EXPECT_GE(crowd.passerbyAppearTime, c.every);
            EXPECT_LT(crowd.passerbyAppearTime, c.every + 2);
        }
    }
    MapMgr::nowMapId = EGameMap::None;
    MapMgr::weatherCur = EMapWeather::白天;
    AIService::ReleaseInstance();
}

}  // namespace
