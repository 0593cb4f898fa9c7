// The sample main street with its crowd: it comes alive by itself once it is ready, goes quiet when it
// is left, and two minutes of it from one seed play the same every time.

#include <fmt/format.h>

#include <sstream>

#include "data/resources/GoCacheService.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "world/ai/AIFixture.h"
#include "world/ai/AIService.h"
#include "world/characters/Character.h"

namespace AITest {
namespace {

class StreetCrowdTest : public AIFixture {
protected:
    // The tracker's first frame reads the story data, which the maps are built from.
    StreetCrowdTest() { Step(); }
    ~StreetCrowdTest() override { AIService::ReleaseInstance(); }

    // The street entered by day and made ready.
    void EnterStreet() {
        MapMgr::weatherCur = EMapWeather::白天;
        maps->ChangeMap(EGameMap::主街道, false, nullptr);
        engine->StepUntil([] { return MapMgr::MapIsValid; }, 600);
        Step();
    }
    void Step(int frames = 1) { engine->Step(frames, 1.0f / 60); }
    // The first line where two traces part.
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        std::istringstream left(a), right(b);
        std::string l, r;
        for (int line = 1; left || right; ++line) {
            l = r = {};
            std::getline(left, l);
            std::getline(right, r);
            if (l != r) return "line " + std::to_string(line) + ":\n  " + l + "\n  " + r;
        }
        return {};
    }
    static bool IsCrowdLine(const std::string& text) {
        for (const char* part : {"开启AI", "AI状态", "生成等车人", "AIService"})
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    // Two minutes of the street: who is out and where, each second, and the crowd's log.
    std::string TwoMinutes(uint64_t seed) {
        // A new game's physics steps start in step with its frames (six frames hold five steps): the
        // models' clips, and the events that end the bird's pecks, advance on physics steps.
        while (Engine::Runtime::Get().GetClock().FrameCount() % 6 != 0) Step();
        Engine::Runtime::Get().GetRandom().Seed(seed);
        const size_t from = log.size();
        EnterStreet();
        std::ostringstream trace;
        Engine::Transform* folder = GoCacheService::Instance().GetCacheParent(ECacheFolder::角色);
        for (int second = 0; second < 120; ++second) {
            Step(60);
            trace << second << ':';
            for (const Engine::Transform* copy : folder->Children()) {
                if (!copy->GetSceneObject().ActiveSelf()) continue;
                const auto* who = copy->GetSceneObject().GetComponent<Character>();
                const Engine::Vector3 at = copy->Position();
                trace << fmt::format(" {}@{:.3f},{:.3f},{:.3f}", who ? who->CharacterId() : 0, at.x, at.y,
                                     at.z);
            }
            trace << '\n';
        }
        for (size_t i = from; i < log.size(); ++i)
            if (IsCrowdLine(log[i].text)) trace << log[i].text << '\n';
        // The next play starts as a new game would: the pools load their templates again.
        maps->DestroyMap();
        AIService::ReleaseInstance();
        GoCacheService::ReleaseInstance();
        Step();
        return trace.str();
    }
};

TEST_F(StreetCrowdTest, TheStreetComesAliveWhenReadyAndGoesQuietWhenLeft) {
    EnterStreet();
    AIService* crowd = AIService::sInstance.Get();
    ASSERT_NE(crowd, nullptr) << "started by the map";
    EXPECT_TRUE(crowd->runningFlag);
    const Engine::Vector2 range = maps->GetMapRange();
    EXPECT_FLOAT_EQ(crowd->min, range.x - 10);
    EXPECT_FLOAT_EQ(crowd->max, range.y + 10);
    EXPECT_TRUE(crowd->allowPasserbyCreated);
    EXPECT_TRUE(crowd->allowVehicleCreated);
    Step(60 * 40);
    EXPECT_GE(CountContaining("开启AI："), 2) << "passers-by and traffic";
    EXPECT_EQ(CountContaining("has no walk range"), 0);

    maps->DestroyMap();
    EXPECT_FALSE(crowd->runningFlag);
    const int spawned = CountContaining("开启AI：");
    Step(60 * 40);
    EXPECT_EQ(CountContaining("开启AI："), spawned) << "nobody comes to a map that is gone";
}

TEST_F(StreetCrowdTest, APoolThatMakesNoCharacterIsLoggedOncePerMap) {
    GoCache& pool = GoCacheService::Instance().uncle;
    pool.path = "Templates\\Characters\\NPC\\没有这个人.template";
    for (int visit = 1; visit <= 2; ++visit) {
        EnterStreet();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(AIService::Instance().GetAiFromCache(1006), nullptr);
        EXPECT_EQ(CountContaining("the pool of 1006 makes no character"), visit);
        maps->DestroyMap();
        Step();
    }
}

TEST_F(StreetCrowdTest, TwoMinutesOfTheStreetFromOneSeedPlayTheSame) {
    const std::string first = TwoMinutes(39);
    EXPECT_NE(first.find(" 1101@"), std::string::npos) << "the bird is out";
    size_t spawns = 0;
    for (size_t at = first.find("开启AI："); at != std::string::npos; at = first.find("开启AI：", at + 1))
        ++spawns;
    EXPECT_GE(spawns, 6u) << "a passer-by every 18 or 19 s, and the traffic";
    EXPECT_EQ(first.find("开启AI：公交车"), std::string::npos) << "no bus drives through the main street";
    const std::string second = TwoMinutes(39);
    EXPECT_TRUE(second == first) << FirstDifference(first, second);
    EXPECT_NE(TwoMinutes(40), first) << "the draws do steer the street";
}

}  // namespace
}  // namespace AITest
