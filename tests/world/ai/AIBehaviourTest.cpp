// The AI side of every role: switching states, the behaviour each kind of role gets, the half-second
// think and following another role.

#include <typeindex>

#include "world/ai/AIChat.h"
#include "world/ai/AIFixture.h"
#include "world/ai/AIFollow.h"
#include "world/ai/AIMoving.h"
#include "world/ai/AIStatic.h"
#include "world/ai/AIStay.h"
#include "world/ai/BirdAIMoving.h"
#include "world/ai/BirdAIStay.h"
#include "world/ai/BusAIMoving.h"
#include "world/ai/BusAIStay.h"
#include "world/ai/CatAIMoving.h"
#include "world/ai/CatAIStay.h"
#include "world/ai/OskarnAIPolicy.h"
#include "world/ai/PasserbyAIChat.h"
#include "world/ai/PasserbyAIMoving.h"
#include "world/ai/PasserbyAIStay.h"
#include "world/ai/VehicleAIMoving.h"

namespace AITest {
namespace {

class AIBehaviourTest : public AIFixture {};

// Counts the calls to its think function and does nothing else, so a test can read the rhythm of
// the base policy without a role changing state.
class CountingPolicy final : public AIPolicy {
public:
    using AIPolicy::AIPolicy;
    void ThinkFunction() override { ++thoughts; }
    int thoughts = 0;
};

// A kind of role that thinks for itself.
class ThinkingRole final : public RoleCharacter {
public:
    // The role reaches this hook on its first frame, and not at all when forbiddenAI is set.
    void InitAI() override { aiPolicy = std::make_unique<CountingPolicy>(*this); }
};

TEST_F(AIBehaviourTest, TheFirstFrameGivesTheRoleItsPolicyUnlessTheStoryForbidsIt) {
    for (const bool forbidden : {false, true}) {
        SCOPED_TRACE(forbidden);
        // The flag is set while the role is being made, because the first frame is when it decides
        // whether there will be a policy.
        auto& role = Make<ThinkingRole>("思考者", [&](ThinkingRole& r) { r.forbiddenAI = forbidden; });
        EXPECT_EQ(role.aiPolicy, nullptr) << "not before its first frame";
        engine->Step();
        EXPECT_EQ(role.aiPolicy != nullptr, !forbidden);
        EXPECT_EQ(role.aiState, forbidden ? EAIState::None : EAIState::静止);
        // With the frame above that makes 41 frames, about 0.68 s: past the half second once, and
        // short of a second thought. The forbidden role has no policy, so the cast yields null and
        // the count is skipped.
        engine->Step(40);
        if (auto* policy = dynamic_cast<CountingPolicy*>(role.aiPolicy.get())) {
            EXPECT_EQ(policy->thoughts, 1) << "41 frames of 1/60 s";
        }
    }
}

TEST_F(AIBehaviourTest, APolicyThinksOnlyAfterMoreThanHalfASecond) {
    struct Case {
        float frame;
        int frames;
        int thoughts;
    };
    // Exactly 0.5 s is not yet more: 0.25 s frames think every third frame, 0.5 s frames every second.
    const Case cases[] = {{0.6f, 5, 5}, {0.25f, 9, 3}, {0.5f, 4, 2}};
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // A new policy per case starts both the thought count and the half-second timer from zero.
        auto& policy = Think<CountingPolicy>(*maelis);
        ASSERT_EQ(maelis->aiState, EAIState::静止) << "a policy starts its role static";
        // The role keeps its static behaviour from case to case, so its time may already be above
        // zero and only the difference is compared.
        const float before = maelis->aiBehaviour->timeCount;
        // At 0.25 s a frame the timer reads 0.25, 0.5, 0.75 and fires on the third frame, then
        // starts again from zero. Nine frames give three thoughts; carrying the spare 0.25 s over
        // would give four.
        engine->Step(c.frames, c.frame);
        EXPECT_EQ(policy.thoughts, c.thoughts);
        EXPECT_NEAR(maelis->aiBehaviour->timeCount - before, c.frame * static_cast<float>(c.frames), 1e-4)
            << "the current behaviour is ticked every frame";
    }
}

TEST_F(AIBehaviourTest, TheCountDownRunsInGameTimeOnceAndEndsWithItsPolicy) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    auto& policy = Think<CountingPolicy>(*maelis);
    policy.SetTimeInterval(1);
    engine->Step(3, 0.25f);
    // Called after 0.75 s of the first count-down. If the old one went on, zero would come after
    // another 0.25 s, and if both ran together it would come too early as well; the full second
    // shows that one replaced the other.
    policy.SetTimeInterval(1);
    EXPECT_NEAR(SecondsUntil([&] { return policy.timeInterval == 0; }, 2, 0.25f), 1, 1e-4)
        << "a new count-down takes the old one's place, at the same pace";
    policy.SetTimeInterval(5);
    // Replacing the policy destroys the old object, so the `policy` reference must not be used
    // from here on and the check below goes through the role.
    Think<CountingPolicy>(*maelis);
    engine->Step(30);  // the replaced policy's count-down is gone with it
    EXPECT_EQ(maelis->aiPolicy->timeInterval, 0);
}

TEST_F(AIBehaviourTest, SwitchingKeepsOneBehaviourPerStateAndRefusesAnUnknownOne) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    EXPECT_EQ(maelis->aiState, EAIState::None);
    EXPECT_EQ(maelis->aiPolicy, nullptr) << "a plain role has no policy";

    AIBehaviour::Data heard;
    maelis->SetAI(EAIState::静止);
    // Kept as a raw pointer for comparison; the behaviours themselves are held in the role's
    // aiDic.
    AIBehaviour* still = maelis->aiBehaviour;
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(Count("Maelis切换到AI状态-静止"), 1);
    maelis->SetAI(EAIState::静止);
    EXPECT_EQ(Count("Maelis切换到AI状态-静止"), 1) << "the current state again does nothing";

    maelis->SetAI(EAIState::停留);
    AIBehaviour* stay = maelis->aiBehaviour;
    stay->InitCallBack = [&](const AIBehaviour::Data& data) { heard = data; };
    // The role has to leave the state first, since asking for the current state returns without
    // starting anything and the callback would not be heard.
    maelis->SetAI(EAIState::静止);
    maelis->SetAI(EAIState::停留, {7});
    EXPECT_EQ(maelis->aiBehaviour, stay) << "kept from the first time";
    ASSERT_EQ(heard.size(), 1u);
    // The arguments travel as std::any, so the cast must name the exact type that was passed;
    // any_cast throws on another one.
    EXPECT_EQ(std::any_cast<int>(heard[0]), 7);

    engine->Step(1, 0.5f);
    // This role has no policy to tick its behaviour, so the test does it by hand. The time it
    // builds up is what shows, further down, that None left the behaviour unfinished.
    stay->MyUpdate();
    EXPECT_GT(stay->timeCount, 0);
    maelis->SetAI(EAIState::None);
    EXPECT_EQ(maelis->aiBehaviour, nullptr);
    EXPECT_EQ(maelis->aiState, EAIState::停留) << "None only drops the behaviour";
    EXPECT_GT(stay->timeCount, 0) << "without ending it";

    // A value without a behaviour ends like None, with no current behaviour and the state
    // unchanged, but it also logs an error.
    maelis->SetAI(static_cast<EAIState>(7));
    EXPECT_EQ(maelis->aiBehaviour, nullptr);
    EXPECT_EQ(maelis->aiState, EAIState::停留);
    // Just the two valid states are stored; the failed lookup left no empty entry behind.
    EXPECT_EQ(maelis->aiDic.size(), 2u);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "7状态没有实例");
    EXPECT_EQ(CountContaining("切换到AI状态-7"), 0);
}

TEST_F(AIBehaviourTest, EachKindOfRoleGetsItsOwnBehaviours) {
    struct Case {
        int32_t id;
        std::type_index moving, stay, chat;
    };
    // The ids sit on the edges of the ranges: 1001 and 1099 are passers-by but 1100 is plain, 1502
    // and 1999 are vehicles but 2000 is plain. 1501 is the bus, right below the vehicles.
    const Case cases[] = {
        {1501, typeid(BusAIMoving), typeid(BusAIStay), typeid(AIChat)},
        {1101, typeid(BirdAIMoving), typeid(BirdAIStay), typeid(AIChat)},
        {11, typeid(CatAIMoving), typeid(CatAIStay), typeid(AIChat)},
        {1001, typeid(PasserbyAIMoving), typeid(PasserbyAIStay), typeid(PasserbyAIChat)},
        {1099, typeid(PasserbyAIMoving), typeid(PasserbyAIStay), typeid(PasserbyAIChat)},
        {1502, typeid(VehicleAIMoving), typeid(AIStay), typeid(AIChat)},
        {1999, typeid(VehicleAIMoving), typeid(AIStay), typeid(AIChat)},
        {1100, typeid(AIMoving), typeid(AIStay), typeid(AIChat)},
        {2000, typeid(AIMoving), typeid(AIStay), typeid(AIChat)},
        {2, typeid(AIMoving), typeid(AIStay), typeid(AIChat)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto& role = Make<RoleCharacter>("角色", [&](RoleCharacter& r) { r.characterId = c.id; });
        // typeid on a dereferenced null pointer throws, so a state that yields no behaviour is
        // reported as void. For a real one, the dereference gives the derived type rather than
        // AIBehaviour.
        const auto kind = [&](EAIState state) -> std::type_index {
            AIBehaviour* made = AIBehaviour::Init(role, state);
            return made ? std::type_index(typeid(*made)) : std::type_index(typeid(void));
        };
        EXPECT_EQ(kind(EAIState::静止), typeid(AIStatic));
        EXPECT_EQ(kind(EAIState::跟随), typeid(AIFollow));
        EXPECT_EQ(kind(EAIState::移动), c.moving);
        EXPECT_EQ(kind(EAIState::停留), c.stay);
        EXPECT_EQ(kind(EAIState::交谈), c.chat);
        EXPECT_EQ(kind(EAIState::None), typeid(void));
        EXPECT_EQ(kind(static_cast<EAIState>(6)), typeid(void));
        // Five states produced a behaviour; None and 6 were asked for too and added nothing.
        EXPECT_EQ(role.aiDic.size(), 5u);
        for (const auto& [state, behaviour] : role.aiDic) {
            EXPECT_EQ(behaviour->behaviour, state);
            EXPECT_EQ(&behaviour->aiRole, &role);
        }
        engine->GetWorld().DestroyImmediate(role.GetSceneObject());
    }
}

TEST_F(AIBehaviourTest, AFollowerWalksTowardsItsLeaderOnlyOutsideTheDetectDistance) {
    auto* leader = Create<RoleCharacter>(3);
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_TRUE(leader && maelis);
    Think<OskarnAIPolicy>(*maelis);
    maelis->SetFollow(3);
    EXPECT_EQ(maelis->aiState, EAIState::跟随);
    // The link is held on both sides: the follower knows its leader and the leader stores the
    // follower's id.
    EXPECT_EQ(leader->followerId, 2);
    auto* follow = dynamic_cast<AIFollow*>(maelis->aiBehaviour);
    ASSERT_NE(follow, nullptr);
    EXPECT_FLOAT_EQ(follow->followStart, 3) << "the value table's FollowDetectDistance";
    EXPECT_FLOAT_EQ(follow->followStop, 1.5f) << "the value table's FollowDistance";

    // Shortened so that the cases below fall clearly on either side of it: 0.5 and 0.99 stop, 2
    // does not.
    follow->followStop = 1;
    struct Case {
        Engine::Vector3 leaderAt;
        float before, after;
    };
    // Beyond 3 units the speed becomes the distance, signed by the side the leader is on: (3, 0,
    // 4) is 5 away and gives 5, while x = -5 gives -5. Between 1 and 3 the old speed stays, and
    // exactly 3 still counts as inside. Below 1 the role stops, with height counted in the
    // distance.
    const Case cases[] = {
        {{5, 0, 0}, 0, 5},   {{-5, 0, 0}, 0, -5}, {{3, 0, 4}, 0, 5},  {{2, 0, 0}, 7, 7},
        {{-2, 0, 0}, -7, -7}, {{0.5f, 0, 0}, 7, 0}, {{0, 0, 3}, 7, 7}, {{0, 0.99f, 0}, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leaderAt.x << "," << c.leaderAt.y << "," << c.leaderAt.z);
        maelis->GetTransform().SetPosition(Engine::Vector3::Zero());
        leader->GetTransform().SetPosition(c.leaderAt);
        // Seven matches none of the distances, so a 7 afterwards can only be the speed that was
        // kept.
        maelis->speedHorizontal = c.before;
        follow->Follow(leader);
        EXPECT_FLOAT_EQ(maelis->speedHorizontal, c.after);
    }
    follow->Follow(nullptr);
    EXPECT_FLOAT_EQ(maelis->speedHorizontal, 0) << "no leader, no change";

    // The policy's ticks follow ten times a second, the first one at once.
    maelis->GetTransform().SetPosition(Engine::Vector3::Zero());
    leader->GetTransform().SetPosition({-6, 0, 0});
    follow->pathTimer = 3;
    engine->Step(1);
    EXPECT_FLOAT_EQ(maelis->speedHorizontal, -6);
    engine->Step(5);
    EXPECT_LT(maelis->GetTransform().Position().x, 0) << "the movement states walk it";

    // Zero stands for nobody. It releases both sides of the link and sends the role back to the
    // static state.
    maelis->SetFollow(0);
    EXPECT_EQ(maelis->aiState, EAIState::静止);
    EXPECT_EQ(maelis->speedHorizontal, 0) << "ending the follow stands the role still";
    EXPECT_EQ(leader->followerId, 0);
    EXPECT_FALSE(maelis->followRole);
}

}  // namespace
}  // namespace AITest
