// Passers-by: walking the crowd's walk out of the map, stopping, chatting, and the main street's slopes.

#include <cmath>

#include "world/ai/AIFixture.h"
#include "world/ai/AIService.h"
#include "world/ai/PasserbyAIMoving.h"
#include "world/ai/PasserbyAIPolicy.h"
#include "world/ai/PasserbyAIStay.h"
#include "world/characters/Passerby.h"

namespace AITest {
namespace {

// Gives passers-by a walk and a policy, steps the engine and checks how they move, stop, turn and
// leave. Some tests let the policy choose the state, others set a state directly to time it or to
// look inside its behaviour. The crowd service is a shared instance that walkers are given back
// to, so it is released after each test.
class PasserbyAITest : public AIFixture {
protected:
    ~PasserbyAITest() override { AIService::ReleaseInstance(); }

    // A passer-by the crowd sent walking at that speed, as it places one.
    static void Send(Passerby& walker, float speed) {
        // Sets the walk on the character directly, and the policy finds it at its first think. The
        // time of 10000 is far beyond the length of a test, so a walk ends by leaving the map and
        // not by running out.
        auto walk = Op(ECharacterOperation::走路, walker.CharacterId());
        walk->moveSpeed = speed;
        walk->moveTime = walk->RunTime = 10000;
        walker.characterOperation = walk;
        walker.allowMoving = true;
    }
    // Takes whichever id it is given, including one that does not count as old, and steps once
    // before returning the character.
    Passerby& Old(ENpcId id, float x) {
        Passerby& old = Make<Passerby>(NameOf(id), [&](Passerby& p) { p.npcId = id; });
        old.GetTransform().SetPosition({x, 0, 0});
        engine->Step();
        return old;
    }
};

TEST_F(PasserbyAITest, AWalkerLeavingTheMapGoesBackToThePoolButOneWalkingInDoesNot) {
    struct Case {
        float x, speed;
        bool leaves;
    };
    // The bare map's walk range is 0..0: walkers leave past ±10 in their direction.
    const Case cases[] = {{9, 3, true}, {-9, -3, true}, {-15, 3, false}, {15, -3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " at " << c.speed);
        auto* walker = Create<Passerby>(1006, c.x);
        ASSERT_NE(walker, nullptr);
        Send(*walker, c.speed);
        Think<PasserbyAIPolicy>(*walker);
        EXPECT_EQ(walker->aiState, EAIState::静止);
        engine->Step(60 * 3);
        const float x = walker->GetTransform().Position().x;
        EXPECT_EQ(walker->GetSceneObject().ActiveSelf(), !c.leaves);
        if (c.leaves) {
            EXPECT_GT(std::fabs(x), 10);
            EXPECT_LT(std::fabs(x), 10.1f) << "it goes as soon as it is out";
            EXPECT_EQ(walker->roleState, ERoleState::闲置);
        } else {
            EXPECT_EQ(walker->aiState, EAIState::移动);
            // 3 * 0.5 * 2.5 is 3.75, so the walker from -15 only reaches -11.25. It is still past
            // the edge at -10 and yet active, which shows that the direction counts and not the
            // position alone.
            EXPECT_NEAR(x - c.x, c.speed * 0.5f * 2.5f, 0.1f) << "at half the walk's speed, after the first think";
        }
    }

    // Each old one going frees a place for the next; the others change nothing.
    AIService& crowd = AIService::Instance();
    // Two places are taken and three characters go. The first two bring the count to 0, and the
    // third must leave it there.
    crowd.old = 2;
    crowd.DeactiveAI(Old(ENpcId::老头, 0).GetSceneObject());
    crowd.DeactiveAI(Old(ENpcId::老太, 0).GetSceneObject());
    crowd.DeactiveAI(Old(ENpcId::大叔, 0).GetSceneObject());
    EXPECT_EQ(crowd.old, 0);
}

TEST_F(PasserbyAITest, AChatLastsFiveSecondsAndAStayThreeToSix) {
    auto* walker = Create<Passerby>(1006, 0);
    ASSERT_NE(walker, nullptr);
    walker->allowStopWhenWalk = true;
    Send(*walker, 0.5f);
    Think<PasserbyAIPolicy>(*walker);
    const auto walking = [&] { return walker->aiState == EAIState::移动; };
    ASSERT_GT(SecondsUntil(walking, 1), 0);

    walker->SetAI(EAIState::交谈);
    // Two steps let the new state stop the walker before its speed is read. They take about 0.03 s
    // off the time measured next, which the tolerance of 0.05 covers.
    engine->Step(2);
    EXPECT_EQ(walker->speedHorizontal, 0) << "it stops to talk";
    EXPECT_NEAR(SecondsUntil(walking, 6), 5, 0.05f);
    EXPECT_FLOAT_EQ(walker->speedHorizontal, 0.5f) << "and walks on";

    int turned = 0;
    for (int i = 0; i < 10; ++i) {
        // Read before the stay, because the stay may reverse the walk; afterwards only the sign
        // may differ.
        const float speed = walker->characterOperation->moveSpeed;
        walker->SetAI(EAIState::停留);
        const auto* stay = dynamic_cast<const PasserbyAIStay*>(walker->aiBehaviour);
        ASSERT_NE(stay, nullptr);
        EXPECT_GE(stay->stayTime, 3);
        EXPECT_LE(stay->stayTime, 6);
        engine->Step(2);
        EXPECT_EQ(walker->speedHorizontal, 0) << "it stands";
        EXPECT_NEAR(SecondsUntil(walking, 7), stay->stayTime, 0.05f);
        const float now = walker->characterOperation->moveSpeed;
        EXPECT_EQ(std::fabs(now), std::fabs(speed));
        EXPECT_FLOAT_EQ(walker->speedHorizontal, now);
        // Each reversal adds one. Chance decides, so ten stays must show both outcomes: at least
        // one turn and at least one walk onwards.
        turned += now != speed;
    }
    EXPECT_GT(turned, 0) << "some walk back";
    EXPECT_LT(turned, 10) << "some walk on";
}

TEST_F(PasserbyAITest, OldPeopleClimbTheMainStreetsSlopesSlowly) {
    MapMgr::nowMapId = EGameMap::主街道;
    struct Case {
        ENpcId id;
        float x;
        float rise;  // units a second, either way
    };
    // The points near 37 and 54 lie on the two slopes, 30 and 45 on level ground. The same slope
    // is tried with different characters, as the rise depends on who walks.
    const Case cases[] = {
        {ENpcId::大叔, 37, 0.2f},   {ENpcId::大叔, 54, 0.2f},   {ENpcId::老头, 37, 0.016f},
        {ENpcId::老太, 55, 0.016f}, {ENpcId::大叔, 45, 0},      {ENpcId::老头, 30, 0},
    };
    float firstSlope = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.id) << " at " << c.x);
        Passerby& walker = Old(c.id, c.x);
        Send(walker, 1);
        walker.SetAI(EAIState::移动);
        auto* moving = dynamic_cast<PasserbyAIMoving*>(walker.aiBehaviour);
        ASSERT_NE(moving, nullptr);
        // This map is wider than the bare one.
        moving->minX = -100;
        moving->maxX = 100;
        walker.aiPolicy = std::make_unique<PasserbyAIPolicy>(walker);
        // Its first step on a slope turns it the way it goes, which sets the way the slope tilts it.
        engine->Step();
        const Engine::Vector3 from = walker.GetTransform().Position();
        engine->Step(60);
        const Engine::Vector3 to = walker.GetTransform().Position();
        // Only the size of the rise is compared here; whether it goes up or down is checked below.
        EXPECT_NEAR(std::fabs(to.y - from.y), c.rise, 0.002f);
        // At walk speed 1 the level pace is 0.5 a second, and a slope adds 0.2 to it.
        EXPECT_NEAR(to.x - from.x, c.rise > 0 ? 0.7f : 0.5f, 0.02f) << "a slope also carries it on";
        // Keeps the signed rise of the latest case on the first slope. A case beyond 50 is
        // compared with it, so one at 37 must come earlier in the table; with 0 still stored the
        // product could not be negative.
        if (c.rise > 0 && c.x < 40) firstSlope = to.y - from.y;
        if (c.rise > 0 && c.x > 50) {
            EXPECT_LT(firstSlope * (to.y - from.y), 0) << "one up, one down";
        }
        engine->GetWorld().DestroyImmediate(walker.GetSceneObject());
    }
}

}  // namespace
}  // namespace AITest
