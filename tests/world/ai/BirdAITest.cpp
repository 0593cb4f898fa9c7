// The bird: flights between the upper and the lower perches, pecking on a perch until it rests.

#include "world/ai/AIFixture.h"
#include "world/ai/BirdAIMoving.h"
#include "world/ai/BirdAIPolicy.h"
#include "world/ai/BirdAIStay.h"
#include "world/characters/Bird.h"

namespace AITest {
namespace {

// Sets up one bird with two upper perches on the right and one lower perch on the left, so flights
// between the lists cross the map and the direction the bird faces is unambiguous.
class BirdAITest : public AIFixture {
protected:
    BirdAITest() {
        Engine::SceneObject& flock = engine->GetWorld().CreateObject("BirdManager", maps->nowMapTrans.Get());
        manager = &flock.AddComponent<BirdManager>();
        manager->upPosArr = {Perch("上1", {6, 8, 0}), Perch("上2", {7, 8, 0})};
        manager->downPosArr = {Perch("下1", {-6, 1, 0})};
        // The manager is handed over while the bird is being made, so it is in place before the
        // first frame below.
        bird = &Make<Bird>("鸟", [&](Bird& b) {
            b.npcId = ENpcId::鸟;
            b.birdManager = manager;
        });
        engine->Step();
    }
    Engine::Ref<Engine::SceneObject> Perch(const std::string& name, Engine::Vector3 at) {
        Engine::SceneObject& perch = engine->GetWorld().CreateObject(name, maps->nowMapTrans.Get());
        perch.GetTransform().SetPosition(at);
        return &perch;
    }
    // The pecking clip has played out: the bird stands in its perching motion again.
    void PeckEnds() { bird->PlayMotion(EMotion::None, 1); }
    // The tolerance covers rounding only: the bird has to land on the perch itself, not just near
    // it.
    bool On(const std::vector<Engine::Ref<Engine::SceneObject>>& perches) const {
        const Engine::Vector3 at = bird->GetTransform().Position();
        return std::any_of(perches.begin(), perches.end(), [&](const auto& p) {
            return Engine::Vector3::Distance(p->GetTransform().Position(), at) < 1e-4f;
        });
    }

    BirdManager* manager = nullptr;
    Bird* bird = nullptr;
};

TEST_F(BirdAITest, FlightsAlternateBetweenTheListsAndAFailedDrawChangesNothing) {
    auto& policy = Think<BirdAIPolicy>(*bird);
    EXPECT_EQ(policy.bird, bird);
    ASSERT_EQ(bird->aiState, EAIState::静止);

    // Draws of 0 to 50 fail and 51 to 99 let the bird fly, so a try succeeds 49 times in 100.
    NextDrawOf100([](int32_t d) { return d < 51; });
    policy.ThinkFunction();
    EXPECT_EQ(bird->aiState, EAIState::静止);
    EXPECT_EQ(bird->aiDic.count(EAIState::移动), 0u) << "no flight was prepared";
    EXPECT_FLOAT_EQ(policy.timeInterval, 2) << "every try waits 2 s for the next";
    // This draw would be good enough, so what holds the bird back is the wait left by the failed
    // try.
    NextDrawOf100([](int32_t d) { return d >= 51; });
    policy.ThinkFunction();
    EXPECT_EQ(bird->aiState, EAIState::静止) << "still waiting";
    // A time-out returns -1 and fails this comparison too.
    EXPECT_GT(SecondsUntil([&] { return policy.timeInterval == 0; }, 3), 1.9f);

    const std::vector<Engine::Ref<Engine::SceneObject>>* expected[] = {
        &manager->upPosArr, &manager->downPosArr, &manager->upPosArr, &manager->downPosArr};
    for (const auto* perches : expected) {
        const Engine::Vector3 from = bird->GetTransform().Position();
        // Steered right before each try, because the frames stepped in between may use up draws of
        // their own.
        NextDrawOf100([](int32_t d) { return d >= 51; });
        policy.ThinkFunction();
        ASSERT_EQ(bird->aiState, EAIState::移动);
        auto* flight = dynamic_cast<BirdAIMoving*>(bird->aiBehaviour);
        ASSERT_NE(flight, nullptr);
        EXPECT_EQ(bird->curMotion, static_cast<EMotion>(1));
        const float x = bird->GetTransform().LocalScale().x;
        // A negative x scale faces right: flying from x = -6 to x = 6 must mirror the bird.
        EXPECT_EQ(x < 0, from.x < flight->targetPos.x) << "it faces where it flies";
        const float distance = Engine::Vector3::Distance(from, flight->targetPos);
        const float seconds = SecondsUntil([&] { return bird->aiState == EAIState::停留; }, 5);
        // From (-6, 1) to (6, 8) is about 13.9 units, hence 1.39 s. The margin of 0.05 s is three
        // frames.
        EXPECT_NEAR(seconds, distance / 10, 0.05f) << "ten units a second";
        EXPECT_TRUE(On(*perches));
        // Skips the pecking on the perch. The wait after it matters as well, since a try made
        // before the interval runs out is refused.
        bird->SetAI(EAIState::静止);
        SecondsUntil([&] { return policy.timeInterval == 0; }, 3);
    }
}

TEST_F(BirdAITest, APerchedBirdPecksOneTimeMoreThanItsCountAndThenRests) {
    manager->aiIdleCountMax = 3;
    Think<BirdAIPolicy>(*bird);
    bird->SetAI(EAIState::停留);
    auto* perched = dynamic_cast<BirdAIStay*>(bird->aiBehaviour);
    ASSERT_NE(perched, nullptr);
    EXPECT_EQ(bird->curMotion, EMotion::None);
    int pecks = 0;
    // The condition runs before every frame and does work of its own: it counts a peck as soon as
    // it shows and ends it at once, so no peck is counted twice and the bird can go on.
    const float rested = SecondsUntil(
        [&] {
            if (bird->curMotion != EMotion::None) {
                const auto motion = static_cast<int32_t>(bird->curMotion);
                EXPECT_TRUE(motion == 2 || motion == 3) << motion;
                ++pecks;
                PeckEnds();
            }
            return bird->aiState != EAIState::停留;
        },
        120);
    // If the bird had not rested within 120 s, this would be -1.
    ASSERT_GT(rested, 0);
    EXPECT_EQ(bird->aiState, EAIState::静止);
    // A maximum of three gives four pecks.
    EXPECT_EQ(pecks, 4);
    EXPECT_GT(SecondsUntil([&] { return bird->aiState == EAIState::移动; }, 60), 0) << "and flies again";
}

TEST_F(BirdAITest, APeckHoldsTheCountAndABirdWithoutManagerDoesNothingOnItsPerch) {
    Think<BirdAIPolicy>(*bird);
    bird->SetAI(EAIState::停留);
    bird->PlayMotion(static_cast<EMotion>(2), 1);
    engine->Step(30);  // half a second: the sample's peck plays out in 1.2
    EXPECT_EQ(bird->aiState, EAIState::停留) << "a peck that has not ended holds the bird";
    EXPECT_FLOAT_EQ(bird->aiBehaviour->timeCount, 1) << "and its time";
    // With the peck over, the missing manager is the one thing left that can keep the bird still
    // during the ten seconds that follow.
    PeckEnds();
    bird->birdManager.Reset();
    engine->Step(600);
    EXPECT_EQ(bird->aiState, EAIState::停留);
    EXPECT_EQ(bird->curMotion, EMotion::None);
}

}  // namespace
}  // namespace AITest
