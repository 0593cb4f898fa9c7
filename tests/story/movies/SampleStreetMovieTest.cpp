// The sample package's street movie in a started game: the map comes, the camera is placed and sweeps
// along the street, and the last line holds the movie until the player continues.

#include <gtest/gtest.h>

#include "story/maps/MapMgr.h"
#include "story/tasks/StoryFixture.h"
#include "world/SceneCameraMgr.h"

namespace StoryTest {
namespace {

class SampleStreetMovieTest : public StoryFixture {};

TEST_F(SampleStreetMovieTest, TheCameraSweepsTheStreetAndTheLastLineWaitsForThePlayer) {
    StartGame();
    EventMgr& events = *GameFacade::GetEventMgr();
    SceneCameraMgr& camera = *GameFacade::GetCameraMgr();
    engine->Step();
    ASSERT_TRUE(events.PlayMovie("e-雨后街道", true));
    ASSERT_EQ(events.runningList.size(), 1u);
    const std::shared_ptr<RunNeed> rn = events.runningList.front();

    // The subtitle's text screen, where it can open, sends the continue signal when it closes.
    const auto subtitleRead = [&] {
        if (rn->index == 4) GameFacade::Get()->CallStopRoutine();
        return rn->index == 5;
    };
    ASSERT_TRUE(engine->StepUntil(subtitleRead, 600)) << "up to the sweep";
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    EXPECT_TRUE(MapMgr::MapIsValid) << "the picture came up";
    EXPECT_EQ(Count("OpenUI:UIText"), 1) << "the subtitle";
    const float before = camera.rootCamTrans->Position().x;
    ASSERT_TRUE(engine->StepUntil([&] { return rn->index == 6; }, 600));
    EXPECT_GT(camera.rootCamTrans->Position().x, before);

    engine->Step(10);
    EXPECT_EQ(Count("OpenUI:UIDialog"), 1);
    EXPECT_TRUE(events.IsRun()) << "the line waits for the player";
    GameFacade::Get()->CallStopRoutine();
    EXPECT_TRUE(engine->StepUntil([&] { return !events.IsRun(); }, 30)) << "once its minimum time is over";
}

}  // namespace
}  // namespace StoryTest
