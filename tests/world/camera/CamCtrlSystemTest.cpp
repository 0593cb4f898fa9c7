// The framework's camera hub answers its four notifications while it is initialised.

#include <gtest/gtest.h>

#include "core/loop/Game.h"
#include "story/tasks/StoryFixture.h"
#include "world/camera/CamCtrlSystem.h"

namespace StoryTest {
namespace {

// Sends the drag notifications through the game to a hub that the test owns and starts and stops
// by hand, reading IsDragging after each.
class CamCtrlSystemTest : public StoryFixture {};

TEST_F(CamCtrlSystemTest, TheDragNotificationsSetTheDragFlagUntilShutdown) {
    Kestrel::Game& game = *Kestrel::Game::Get();
    Kestrel::CamCtrlSystem hub;
    hub.init();
    for (const char* name : {"CAM_ROTATE", "CAM_ZOOMING", "CAM_ROTATE_END", "CAM_ROTATE_BEGIN"})
        EXPECT_TRUE(game.HasCommand(name)) << name;
    game.SendNotification("CAM_ROTATE_BEGIN");
    EXPECT_TRUE(hub.IsDragging);
    game.SendNotification("CAM_ROTATE", std::vector<float>{3, 4});
    EXPECT_TRUE(hub.IsDragging);
    game.SendNotification("CAM_ROTATE_END");
    EXPECT_FALSE(hub.IsDragging);

    // The flag is already false here, so the notification sent after shutdown would show up as
    // true if the hub still answered it.
    hub.shutdown();
    EXPECT_FALSE(game.HasCommand("CAM_ROTATE_BEGIN"));
    game.SendNotification("CAM_ROTATE_BEGIN");
    EXPECT_FALSE(hub.IsDragging);
}

}  // namespace
}  // namespace StoryTest
