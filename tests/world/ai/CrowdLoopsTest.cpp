// The crowd's two one-second loops: when passers-by and vehicles come, what ends the loops, and the
// passenger who now and then waits at the bus stop.

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "story/GameFacade.h"
#include "world/SceneCameraMgr.h"
#include "world/ai/CrowdFixture.h"
#include "world/characters/Passerby.h"

namespace AITest {
namespace {

// Starts the passer-by and vehicle loops for a map and time of day, records what leaves the pools
// second by second, and compares the times with the expected ones. Arrivals that depend on chance
// are checked against a list of allowed seconds over several seeds, fixed ones for equality. The
// rounds share one crowd service, so each stops the loops and steps on before the next starts them
// again.
class CrowdLoopsTest : public CrowdFixture {
protected:
    // Passers-by are told apart by exclusion: a name that is not listed here counts as a passer-by
    // in the timing checks.
    static bool IsVehicle(const std::string& name) {
        return name == "公交车" || name == "摩的" || name == "轿车" || name == "货车";
    }
    static std::vector<float> PassersBy(const std::vector<Spawn>& spawns) {
        std::vector<float> times;
        for (const Spawn& s : spawns)
            if (!IsVehicle(s.name)) times.push_back(s.at);
        return times;
    }
    // Checks for a subset, so an empty list passes: chance may keep a vehicle away, but may not
    // bring it at another second. Exact float comparison works because multiples of a quarter
    // second have no rounding error.
    static bool Within(const std::vector<float>& times, const std::vector<float>& allowed) {
        return std::all_of(times.begin(), times.end(), [&](float t) {
            return std::find(allowed.begin(), allowed.end(), t) != allowed.end();
        });
    }
};

TEST_F(CrowdLoopsTest, PassersbyComeASecondAfterTheStartThenEveryAppearTime) {
    struct Case {
        EGameMap map;
        EMapWeather weather;
        bool passersby;
    };
    const Case cases[] = {{EGameMap::主街道, EMapWeather::白天, true},
                          {EGameMap::街角, EMapWeather::傍晚, true},
                          {EGameMap::主街道, EMapWeather::夜晚, false},
                          {EGameMap::街道循环, EMapWeather::白天, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.map) + "/" + NameOf(c.weather));
        Streets(c.map, c.weather);
        const std::vector<float> times = PassersBy(Record(70));
        std::vector<float> expected;
        // The expected times start at 1 and grow by the service's own interval; an interval of 20
        // would give 1, 21, 41 and 61. Without passers-by the list stays empty, so a single
        // arrival fails the case.
        if (c.passersby)
            for (float t = 1; t <= 70; t += static_cast<float>(crowd.passerbyAppearTime))
                expected.push_back(t);
        EXPECT_EQ(times, expected) << "every " << crowd.passerbyAppearTime << " s";
        crowd.StopRunning();
        // Eight quarter-second frames are two seconds, enough for a loop in a one-second wait to
        // wake and see the stop before the next round starts new loops.
        engine->Step(8, kFrame);
    }
}

TEST_F(CrowdLoopsTest, VehiclesKeepTheirSecondsAndTheBusNeverDrivesThroughTheMainStreet) {
    // Seconds after the start at which each kind may come: its counter's multiples, the counter starting
    // at 26 and, off the main street, restarting at 2 after each bus.
    const std::vector<float> motorbikes = {1, 27, 60, 86, 119, 145};
    // At second t the first count is 25 + t: motorbikes come on 26 and 52 (seconds 1 and 27), cars
    // on 32 (second 7), trucks on 47 (second 22) and the bus on 60 (second 35). The count is 2
    // again at second 36, so 26 returns at second 60. The next multiples for cars and trucks, 64
    // and 94, lie beyond the restart.
    const std::vector<float> cars = {7, 66, 125};
    const std::vector<float> trucks = {22, 81, 140};
    bool motorbikeAtOnce = false;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        for (const EGameMap map : {EGameMap::街道循环, EGameMap::街道, EGameMap::主街道}) {
            SCOPED_TRACE(NameOf(map) + " seed " + std::to_string(seed));
            // Seeding before the loops start makes a failing round repeatable from the seed in its
            // trace.
            Engine::Runtime::Get().GetRandom().Seed(seed);
            Streets(map, EMapWeather::白天);
            const std::vector<Spawn> spawns = Record(160);
            const std::vector<float> bikes = TimesOf(spawns, "摩的");
            // With no bus to restart the count, the main street keeps a plain step of 26 seconds.
            EXPECT_TRUE(Within(bikes, map == EGameMap::主街道
                                          ? std::vector<float>{1, 27, 53, 79, 105, 131, 157}
                                          : motorbikes))
                << testing::PrintToString(bikes);
            if (map != EGameMap::主街道) {
                EXPECT_TRUE(Within(TimesOf(spawns, "轿车"), cars))
                    << testing::PrintToString(TimesOf(spawns, "轿车"));
                EXPECT_TRUE(Within(TimesOf(spawns, "货车"), trucks))
                    << testing::PrintToString(TimesOf(spawns, "货车"));
                // The bus does not depend on chance, so its times must match exactly. Counting
                // from 2 to 60 again puts 59 seconds between buses.
                EXPECT_EQ(TimesOf(spawns, "公交车"), (std::vector<float>{35, 94, 153}));
            } else {
                EXPECT_TRUE(TimesOf(spawns, "公交车").empty());
            }
            // One motorbike at second 1 in a single round is enough; the check for an empty list
            // must come before front().
            motorbikeAtOnce |= !bikes.empty() && bikes.front() == 1;
            crowd.StopRunning();
            engine->Step(8, kFrame);
        }
    }
    EXPECT_TRUE(motorbikeAtOnce) << "the first chance of a motorbike is a second after the start";
}

TEST_F(CrowdLoopsTest, StoppingOrNightfallEndsTheLoopsForGood) {
    struct Case {
        const char* what;
        void (*end)(AIService&);
    };
    const Case cases[] = {
        {"stopped", [](AIService& c) { c.StopRunning(); }},
        {"nightfall",
         [](AIService& c) {
             // Nightfall ends the loops through the time of day alone, without StopRunning.
             MapMgr::weatherCur = EMapWeather::夜晚;
             c.SetTimeInfo();
             c.DeactiveAllAi();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Streets(EGameMap::街道, EMapWeather::白天);
        // Forty seconds cover the bus due at second 35, so this does not hang on chance, and the
        // later silence means something.
        EXPECT_FALSE(Record(40).empty());
        c.end(crowd);
        EXPECT_TRUE(Out().empty()) << "everyone is sent away at once";
        engine->Step(8, kFrame);
        // Daylight again does not bring back a loop that has ended.
        MapMgr::weatherCur = EMapWeather::白天;
        crowd.runningFlag = true;
        crowd.SetTimeInfo();
        // The conditions are back but no routine was started, so only a surviving loop could send
        // someone. Seventy seconds are longer than the 59 between buses.
        EXPECT_TRUE(Record(70).empty());
        crowd.StopRunning();
    }
}

TEST_F(CrowdLoopsTest, SomeoneWaitsAtTheBusStopOnlyWhereNobodySeesThemAppear) {
    SceneCameraMgr* cameras = GameFacade::GetCameraMgr();
    ASSERT_NE(cameras, nullptr);
    ASSERT_TRUE(cameras->rootCamTrans);
    const Engine::Transform& eye = *cameras->rootCamTrans;
    Engine::SceneObject& stop = engine->GetWorld().CreateObject("公交站");
    struct Case {
        const char* what;
        Engine::Vector3 at;
        bool waits;
    };
    const Case cases[] = {{"in sight", eye.Position() + eye.Forward() * 30, false},
                          {"out of sight", eye.Position() + Engine::Vector3{400, 0, 30}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stop.GetTransform().SetPosition(c.at);
        // Confirms with the camera itself that the chosen point is in or out of view, so a changed
        // camera setup fails here and not in the count below.
        ASSERT_EQ(cameras->IsInView(c.at), !c.waits);
        int waiting = 0;
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            Engine::Runtime::Get().GetRandom().Seed(seed);
            Streets(EGameMap::主街道, EMapWeather::白天);
            crowd.busStop = &stop;
            const int before = CountContaining("生成等车人");
            Record(121);
            // The log keeps growing over the rounds, so only the difference belongs to this one.
            // In 121 seconds there is room for four looks 30 seconds apart.
            const int looks = CountContaining("生成等车人") - before;
            EXPECT_LE(looks, 4) << "one look every 30 s";
            waiting += looks;
            for (const Passerby* p : engine->GetWorld().FindObjectsOfType<Passerby>()) {
                // Walking passers-by share the street with the one at the stop; being out and not
                // allowed to move singles out the one who waits.
                if (!p->GetSceneObject().ActiveSelf() || p->allowMoving) continue;
                EXPECT_EQ(p->CharacterId(), 1001);
                const float dx = p->GetTransform().Position().x - c.at.x;
                // The offset is a whole number from -5 to 4, as the upper end is excluded.
                EXPECT_GE(dx, -5);
                EXPECT_LT(dx, 5);
                EXPECT_NEAR(dx, std::round(dx), 1e-3f) << "whole units from the stop";
                EXPECT_EQ(p->aiState, EAIState::静止) << "waiting, not walking";
            }
            crowd.StopRunning();
            engine->Step(8, kFrame);
        }
        // Whether someone comes is a matter of chance, so the four seeds are added up: out of
        // sight at least one must wait, in sight none in all four.
        EXPECT_EQ(waiting > 0, c.waits);
    }
}

}  // namespace
}  // namespace AITest
