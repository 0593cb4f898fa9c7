// Which icon the interact key and the d-pad reach: the focused one in view, and the nearest on a side.

#include <gtest/gtest.h>

#include "story/interact/InteractFixture.h"

namespace StoryTest {
namespace {

class ListenerFocusTest : public InteractFixture {
protected:
    // A thing at x whose click task can run, with its icon shown unfocused as the look-around key does.
    InteractiveEvent& IconAt(int32_t entity, float x) {
        SceneTriggerEvent& thing = Thing(entity, x);
        Waiting(400000 + entity, entity);
        thing.CreateInteractiveIcon(false);
        EXPECT_NE(thing.IconEvent(), nullptr);
        return *thing.IconEvent();
    }
};

TEST_F(ListenerFocusTest, TheNearestIconInViewOnTheAskedSideIsPicked) {
    InteractiveEvent& middle = IconAt(3202, 0);
    InteractiveEvent& nearLeft = IconAt(3203, -0.5f);
    InteractiveEvent& right = IconAt(3213, 2);
    IconAt(3102, 500);  // off screen
    engine->Step();
    EXPECT_EQ(PlayerEventListener::GetNearestEvent(EDirection::向右), &middle) << "no focus: from x 0 of no player";

    PlayerEventListener::SetCurrentEvent(&middle);
    EXPECT_EQ(PlayerEventListener::GetNearestEvent(EDirection::向右), &right) << "the nearer one is on the left";
    EXPECT_EQ(PlayerEventListener::GetNearestEvent(EDirection::向左), &nearLeft);
    EXPECT_EQ(PlayerEventListener::GetNearestEvent(EDirection::向上), &nearLeft) << "other directions skip no side";
    PlayerEventListener::SetCurrentEvent(&right);
    EXPECT_EQ(PlayerEventListener::GetNearestEvent(EDirection::向右), nullptr) << "only the one off screen is further";
}

TEST_F(ListenerFocusTest, TheInteractKeyReachesOnlyAnIdleFocusedIconInView) {
    InteractiveEvent& shelf = IconAt(3202, 0);
    InteractiveEvent& far = IconAt(3203, 500);
    engine->Step();
    EXPECT_FALSE(PlayerEventListener::IsCurrentEventRunable()) << "nothing focused";
    PlayerEventListener::SetCurrentEvent(&shelf);
    EXPECT_TRUE(PlayerEventListener::IsCurrentEventRunable());
    shelf.isExecuting = true;
    EXPECT_FALSE(PlayerEventListener::IsCurrentEventRunable());
    shelf.isExecuting = false;
    PlayerEventListener::SetCurrentEvent(&far);
    EXPECT_FALSE(PlayerEventListener::IsCurrentEventRunable()) << "out of the camera's view";
}

}  // namespace
}  // namespace StoryTest
