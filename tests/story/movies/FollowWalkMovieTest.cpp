// The sample's street movie in which Oskarn follows 林晓: played headless from its file, the follower
// keeps to its follow distances over the whole walk and stops near her when she stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/tables/TableService.h"
#include "story/maps/MapFixture.h"
#include "world/ai/AIPolicy.h"
#include "world/characters/RoleCharacter.h"

namespace MapTest {
namespace {

constexpr int32_t kLeader = 1;
constexpr int32_t kFollower = 4;
constexpr int kWalkStep = 6;  // the step of her walk

class FollowWalkMovieTest : public MapFixture {};

TEST_F(FollowWalkMovieTest, TheFollowerKeepsWithinItsFollowDistancesOverTheWalk) {
    StartGame();
    EventMgr& events = *GameFacade::GetEventMgr();
    ASSERT_TRUE(events.PlayMovie("e-街头同行", true));
    const std::shared_ptr<RunNeed> rn = events.runningList.front();
    ASSERT_TRUE(engine->StepUntil([&] { return rn->index >= kWalkStep; }, 60 * 30));

    const RoleCharacter* leader = maps->FoundRole(kLeader);
    const RoleCharacter* follower = maps->FoundRole(kFollower);
    ASSERT_TRUE(leader && follower);
    EXPECT_EQ(follower->aiState, EAIState::跟随);
    EXPECT_EQ(follower->followRole.Get(), leader);
    const TableService& tables = TableService::Instance();
    const float start = tables.GetFollowDetectDistance();
    const float stop = tables.GetFollowDistance();
    ASSERT_GT(start, stop);

    // The follower looks again every tenth of a second and walks at its distance as speed, at least the
    // start distance, faster than her stroll: it never falls behind by more than the start distance and
    // what she walks in that tenth.
    const float from = follower->GetTransform().Position().x;
    const float leaderFrom = leader->GetTransform().Position().x;
    float farthest = 0;
    float nearest = 1e9f;
    float leaderSpeed = 0;
    ASSERT_TRUE(engine->StepUntil(
        [&] {
            const float d = Engine::Vector3::Distance(leader->GetTransform().Position(),
                                                      follower->GetTransform().Position());
            farthest = std::max(farthest, d);
            nearest = std::min(nearest, d);
            leaderSpeed = std::max(leaderSpeed, std::fabs(leader->speedHorizontal));
            return !events.IsRun();
        },
        60 * 60));
    ASSERT_GT(leaderSpeed, 0);
    ASSERT_LT(leaderSpeed, start) << "a stroll a follower keeps up with";
    EXPECT_LE(farthest, start + leaderSpeed * 0.1f + 0.05f);
    EXPECT_GT(nearest, 0) << "never walks into her";
    const float walked = leader->GetTransform().Position().x - leaderFrom;
    EXPECT_GT(walked, 15);
    EXPECT_NEAR(follower->GetTransform().Position().x - from, walked, start) << "it walked along";

    // She has stopped: it stands where it caught up, within the start distance.
    Step(60 * 3);
    const float rest =
        Engine::Vector3::Distance(leader->GetTransform().Position(), follower->GetTransform().Position());
    EXPECT_LE(rest, start);
    EXPECT_EQ(follower->speedHorizontal, 0) << "standing";
}

}  // namespace
}  // namespace MapTest
