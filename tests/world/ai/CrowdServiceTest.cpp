// One spawn at a time: who the crowd service takes from its pools, where and how it sends them in, and
// what it does with a pool that makes no character.

#include <cmath>
#include <set>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "world/ai/CrowdFixture.h"
#include "world/ai/VehicleAIPolicy.h"
#include "world/characters/Passerby.h"

namespace AITest {
namespace {

// Asks the crowd service for single characters, without its loops, and checks who comes, where
// they are placed and what state they are in. Characters come out of pools and go back into them,
// so several tests look at what survives from one use to the next: a walk, a count, a complaint in
// the log. Passers-by are drawn at random, so those tests draw many times and judge the whole.
class CrowdServiceTest : public CrowdFixture {
protected:
    // The passer-by the last CreatePasserby sent in, found by its new walk.
    Passerby* Newest() {
        // Pooled passers-by are used again, so the object does not tell a new arrival from an old
        // one, but its operation does. The insert succeeds only for an operation not seen before,
        // so call this once after each CreatePasserby, or two new walks could be confused.
        for (Passerby* p : engine->GetWorld().FindObjectsOfType<Passerby>())
            if (p->characterOperation && walks.insert(p->characterOperation.get()).second) return p;
        return nullptr;
    }
    // These two ids are the ones the service's old count is checked against.
    static bool IsOld(int32_t id) { return id == 1008 || id == 1009; }

    std::set<const CharacterOperation*> walks;
};

TEST_F(CrowdServiceTest, OnlyTheBusComesWhileTheServiceIsStopped) {
    crowd.runningFlag = false;
    // The refusal covers ordinary ids; the bus, 1501, is handed out in the same stopped state. The
    // log counts below confirm that the refused request was not announced as a spawn.
    EXPECT_EQ(crowd.GetAiFromCache(1006), nullptr);
    Engine::SceneObject* bus = crowd.GetAiFromCache(1501);
    ASSERT_NE(bus, nullptr);
    EXPECT_TRUE(bus->ActiveSelf());
    EXPECT_EQ(CountContaining("开启AI：公交车"), 1);
    EXPECT_EQ(CountContaining("开启AI：大叔"), 0);

    crowd.runningFlag = true;
    Engine::SceneObject* uncle = crowd.GetAiFromCache(1006);
    ASSERT_NE(uncle, nullptr);
    EXPECT_TRUE(uncle->ActiveSelf());
    EXPECT_EQ(CountContaining("开启AI：大叔"), 1);
}

TEST_F(CrowdServiceTest, APoolThatMakesNoCharacterIsAskedAndLoggedOnce) {
    struct Case {
        const char* what;
        // A reference, so changing the path changes the very pool the service draws from.
        GoCache& pool;
        int32_t id;
        const char* path;
    };
    GoCacheService& pools = GoCacheService::Instance();
    // The pools fail in different ways: one path leads to no template, the other makes an object
    // that is a vehicle where a passer-by is expected.
    const Case cases[] = {
        {"missing template", pools.studentBoy2, 1002, "Templates\\Characters\\NPC\\没有这个人.template"},
        {"not a passer-by", pools.studentGirl2, 1004, "Templates\\Characters\\Vehicle\\公交车.template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.pool.path = c.path;
        const std::string complaint = "the pool of " + std::to_string(c.id) + " makes no character";
        for (int i = 0; i < 5; ++i) EXPECT_EQ(crowd.GetAiFromCache(c.id), nullptr);
        EXPECT_EQ(CountContaining(complaint), 1);
        // Five requests may leave one copy at most. A copy made from the wrong template stays in
        // the list, inactive, and is not made anew on each request.
        EXPECT_LE(c.pool.list.size(), 1u) << "not a copy a second";
        for (const auto& made : c.pool.list) EXPECT_FALSE(made->ActiveSelf());
    }
    EXPECT_EQ(CountContaining("开启AI："), 0);
}

TEST_F(CrowdServiceTest, APasserbyWalksInFromEitherEdgeAtTheSpeedOfItsKind) {
    for (const EGameMap map : {EGameMap::None, EGameMap::主街道}) {
        SCOPED_TRACE(NameOf(map));
        MapMgr::nowMapId = map;
        // A map without a row falls back to scale 1, ratio 1 and no offset, so the same checks
        // serve both maps.
        const PassersbyPos* row = ZephConfig::passersbyDic.Find(map);
        const float scale = row ? row->scale : 1;
        const float ratio = row ? row->speedRatio : 1;
        const Engine::Vector3 offset = row ? row->position : Engine::Vector3{};
        int rightwards = 0;
        for (int i = 0; i < 40; ++i) {
            crowd.CreatePasserby();
            Passerby* p = Newest();
            ASSERT_NE(p, nullptr);
            const CharacterOperation& walk = *p->characterOperation;
            const int32_t id = walk.characterId;
            SCOPED_TRACE(id);
            EXPECT_EQ(p->CharacterId(), id);
            // Dividing by the map's ratio brings the speed back to the range of its kind, and
            // dropping the sign leaves direction to the check below. With a ratio of 0.5, a move
            // speed of -1.25 reads as 2.5.
            const float speed = std::fabs(walk.moveSpeed) / ratio;
            if (id <= 1005) {
                EXPECT_GE(speed, 2.5f - 1e-4f);
                EXPECT_LE(speed, 3.0f + 1e-4f);
            } else if (id <= 1007) {
                EXPECT_GE(speed, 2.0f - 1e-4f);
                EXPECT_LE(speed, 2.5f + 1e-4f);
            } else {
                EXPECT_NEAR(speed, 0.2f, 1e-4f);
            }
            // The sign of the speed decides both facing and edge: a positive speed enters at -10
            // and goes right, a negative one enters at 10 and goes left.
            const bool right = walk.moveSpeed > 0;
            rightwards += right;
            EXPECT_EQ(walk.direction, right ? EDirection::向右 : EDirection::向左);
            const Engine::Vector3 at = p->GetTransform().Position();
            EXPECT_FLOAT_EQ(at.x, right ? -10.0f : 10.0f);
            // The row's offset shifts height and depth only; x comes from the edge alone.
            EXPECT_FLOAT_EQ(at.y, offset.y);
            EXPECT_FLOAT_EQ(at.z, offset.z + ZephConfig::mapZ);
            EXPECT_FLOAT_EQ(p->GetTransform().LocalScale().x, scale);
            EXPECT_EQ(walk.eCharacterOperation, ECharacterOperation::走路);
            EXPECT_EQ(walk.moveTime, 10000);
            EXPECT_EQ(walk.RunTime, 10000);
            EXPECT_EQ(walk.walkType, EWalkType::前进);
            EXPECT_EQ(walk.idleType, EIdleType::站姿180闲置);
            EXPECT_TRUE(p->allowMoving);
            // Sending each one back at once frees its place, which is why the old count is 0 after
            // 40 draws.
            crowd.DeactiveAI(p->GetSceneObject());
        }
        // From 6 to 34 of 40 passes, so only a clearly lopsided choice of edges fails.
        EXPECT_GT(rightwards, 5);
        EXPECT_LT(rightwards, 35);
        EXPECT_EQ(crowd.old, 0);
    }
}

TEST_F(CrowdServiceTest, AtMostFourOldPassersbyAndOnlyStudentsWithOskarnAbout) {
    struct Case {
        const char* what;
        bool oskarn;
        int32_t lastYoung;  // every id from 1001 up to this one comes
        int oldOut;         // old ones out at the end
    };
    const Case cases[] = {{"anyone", false, 1007, 4}, {"Oskarn about", true, 1005, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::SceneObject& oskarn = engine->GetWorld().CreateObject("Oskarn");
        if (c.oskarn) crowd.Oskarn = &oskarn;
        std::set<int32_t> young;
        std::vector<Passerby*> old;
        // A failed assertion in here leaves only the lambda, not the test, so the loops that call
        // it carry on.
        const auto draw = [&] {
            crowd.CreatePasserby();
            Passerby* p = Newest();
            ASSERT_NE(p, nullptr);
            const int32_t id = p->characterOperation->characterId;
            // The old ones stay out.
            if (IsOld(id)) {
                // Old ones are kept out on purpose, so that their places fill up and the limit
                // shows; young ones go straight back to their pool.
                old.push_back(p);
            } else {
                young.insert(id);
                crowd.DeactiveAI(p->GetSceneObject());
            }
        };
        for (int i = 0; i < 150; ++i) draw();
        // Seven different ids for 1007, five for 1005. Together with the highest id below, this
        // shows that none from 1001 upwards is missing.
        ASSERT_EQ(young.size(), static_cast<size_t>(c.lastYoung - 1000));
        EXPECT_EQ(*young.rbegin(), c.lastYoung);
        EXPECT_EQ(static_cast<int>(old.size()), c.oldOut);
        EXPECT_EQ(crowd.old, c.oldOut);
        if (!old.empty()) {
            crowd.DeactiveAI(old.front()->GetSceneObject());
            EXPECT_EQ(crowd.old, c.oldOut - 1) << "one going frees one place";
            // An old one turns up only by chance, so there are up to 100 draws, ending as soon as
            // the freed place is taken.
            for (int i = 0; i < 100 && crowd.old < c.oldOut; ++i) draw();
            EXPECT_EQ(crowd.old, c.oldOut) << "and the next old one takes it";
        }
        crowd.DeactiveAllAi();
        EXPECT_EQ(crowd.old, c.oldOut) << "sending everyone away frees no place";
        engine->GetWorld().DestroyImmediate(oskarn);
        // The count outlives the mass send-off, so it is cleared by hand; otherwise the second
        // case would start at 4 and its expected 0 would fail.
        crowd.old = 0;
    }
}

TEST_F(CrowdServiceTest, APasserbyTakenAgainDoesWhatItIsGivenNotItsLastWalk) {
    // Taken from the pool at x, then walking at that speed, or standing when it is 0.
    const auto take = [&](float x, float speed) {
        Engine::SceneObject* go = crowd.GetAiFromCache(1006);
        // The lambda returns a value, so a fatal assertion cannot be used here; the null is
        // returned and the caller's ASSERT stops the test.
        EXPECT_NE(go, nullptr);
        if (!go) return static_cast<Passerby*>(nullptr);
        go->GetTransform().SetPosition({x, 0, 0});
        auto* p = go->GetComponent<Passerby>();
        if (speed == 0) {
            // Standing is asked for with no operation at all, so a walk left over from the last
            // use would show as movement.
            p->SetAIParam(nullptr, false);
            return p;
        }
        auto walk = Op(ECharacterOperation::走路, 1006);
        walk->moveSpeed = speed;
        walk->moveTime = walk->RunTime = 10000;
        p->SetAIParam(walk, true);
        return p;
    };
    struct Case {
        const char* what;
        bool walksOut;  // else sent away in the middle of its walk
        float speed;    // the second time
    };
    const Case cases[] = {{"walked out, walks back", true, -3},
                          {"walked out, stands", true, 0},
                          {"sent away, walks back", false, -3},
                          {"sent away, stands", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting at 8 the walk soon passes the edge at 10; starting at 0, one second at speed 3
        // leaves it well inside, in the middle of its walk.
        Passerby* first = take(c.walksOut ? 8 : 0, 3);
        ASSERT_NE(first, nullptr);
        if (c.walksOut) {
            ASSERT_GT(SecondsUntil([&] { return !first->GetSceneObject().ActiveSelf(); }, 5), 0);
        } else {
            engine->Step(60);
            ASSERT_NE(first->speedHorizontal, 0) << "walking";
            crowd.DeactiveAllAi();
        }
        Passerby* again = take(5, c.speed);
        // Only the same object can carry its old walk over, so without this the checks below would
        // prove nothing.
        ASSERT_EQ(again, first) << "the pool gives the same one back";
        engine->Step(60 * 3);
        const float x = again->GetTransform().Position().x;
        if (c.speed == 0) {
            // Compared exactly: a single step of movement would already be wrong.
            EXPECT_EQ(x, 5) << "it stands where it was put";
        } else {
            // It must have gone more than 3 units left of 5, while the old walk would have taken
            // it to the right.
            EXPECT_LT(x, 2) << "it walks the other way now";
        }
        crowd.DeactiveAllAi();
    }
}

TEST_F(CrowdServiceTest, AVehicleDrivesInFromTheRightEdgeAtItsOwnSpeed) {
    struct Case {
        int32_t id;
        EGameMap map;
        float speed, height, scale;
    };
    const Case cases[] = {{1502, EGameMap::街道, 7, 2.4f, 1.1f},
                          {1503, EGameMap::主街道, 9, 5.2f, 4},
                          {1504, EGameMap::街道循环, 6, 5.2f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MapMgr::nowMapId = c.map;
        crowd.VehicleIn(c.id);
        // The vehicle is looked up in the world by its character id once VehicleIn has sent it in.
        RoleCharacter* vehicle = nullptr;
        for (RoleCharacter* r : engine->GetWorld().FindObjectsOfType<RoleCharacter>())
            if (r->CharacterId() == c.id) vehicle = r;
        ASSERT_NE(vehicle, nullptr);
        const Engine::Vector3 at = vehicle->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, 10);
        EXPECT_FLOAT_EQ(at.y, c.height);
        EXPECT_FLOAT_EQ(at.z, ZephConfig::mapZ - 0.31f);
        EXPECT_EQ(vehicle->GetTransform().LocalScale(), Engine::Vector3(c.scale, c.scale, c.scale));
        // The first second lets it get under way and the next one is measured, so the distance
        // equals the speed. Even at 9 units a second it has covered at most 18 of the 20 units by
        // then and is still on the map.
        engine->Step(60);
        const float from = vehicle->GetTransform().Position().x;
        engine->Step(60);
        EXPECT_NEAR(from - vehicle->GetTransform().Position().x, c.speed, 0.2f);
        EXPECT_GT(SecondsUntil([&] { return !vehicle->GetSceneObject().ActiveSelf(); }, 5), 0)
            << "given back past the left edge";
        EXPECT_LT(vehicle->GetTransform().Position().x, -10);
    }
}

TEST_F(CrowdServiceTest, AMapWithoutARangeGetsNoCrowdAndSaysSoOnce) {
    MapMgr::nowMapId = EGameMap::主街道;
    // Cleared first, so that finding it false afterwards shows StartRunning did not turn it on.
    crowd.runningFlag = false;
    crowd.StartRunning();
    EXPECT_EQ(CountContaining("has no walk range"), 1);
    EXPECT_FALSE(crowd.runningFlag);
    EXPECT_FALSE(crowd.allowPasserbyCreated) << "nothing decided";
    // Thirty seconds without a spawn show that no loop was started, and the unchanged log count
    // that the complaint is not repeated.
    EXPECT_TRUE(Record(30).empty());
    EXPECT_EQ(CountContaining("has no walk range"), 1);
}

}  // namespace
}  // namespace AITest
