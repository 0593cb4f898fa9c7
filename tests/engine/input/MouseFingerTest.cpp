// The mouse as the first finger while touch controls are played on a desktop.

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Reduces finger 0 to one letter, which keeps the case tables short. The count is tested first, so
// GetTouch(0) is asked for only when there is a touch; "?" would mean a phase outside the five
// cases.
std::string PhaseName(const Input& input) {
    if (input.TouchCount() == 0) return "-";
    switch (input.GetTouch(0).phase) {
        case TouchPhase::Began:
            return "B";
        case TouchPhase::Moved:
            return "M";
        case TouchPhase::Stationary:
            return "S";
        case TouchPhase::Ended:
            return "E";
        case TouchPhase::Canceled:
            return "C";
    }
    return "?";
}

// One step of a script: act feeds the ScriptedInput, one Update follows, and the other fields say
// what finger 0 must then show. When phase is "-", position and delta are not compared and stay
// {}.
struct Frame {
    std::function<void(ScriptedInput&)> act;
    std::string phase;  // of finger 0, "-" for none
    Vector2 position;
    Vector2 delta;
};

struct Case {
    std::string name;
    std::vector<Frame> frames;
};

// A frame without new events shows what follows by itself: B turns into S, and E into no finger.
void Nothing(ScriptedInput&) {}

TEST(MouseFingerTest, TheLeftButtonAndPointerPlayTheFirstFinger) {
    const auto press = [](Vector2 at) {
        // `at` is captured by value because the returned lambda runs long after press has
        // returned.
        return [at](ScriptedInput& s) {
            s.MoveMouse(at);
            s.PressMouseButton(0);
        };
    };
    const auto move = [](Vector2 at) { return [at](ScriptedInput& s) { s.MoveMouse(at); }; };
    const auto release = [](ScriptedInput& s) { s.ReleaseMouseButton(0); };
    const std::vector<Case> cases = {
        {"PressDragRelease",
         {{press({100, 50}), "B", {100, 50}, {}},
          {Nothing, "S", {100, 50}, {}},
          {move({130, 40}), "M", {130, 40}, {30, -10}},
          {release, "E", {130, 40}, {}},
          {Nothing, "-", {}, {}}}},
        {"MovingWithNoButtonIsNoFinger", {{move({5, 5}), "-", {}, {}}, {move({9, 9}), "-", {}, {}}}},
        {"TapBetweenTwoFramesLandsThenLifts",
         {{[](ScriptedInput& s) {
               // Press and release both arrive before one Next(), yet the landing is reported
               // first and the lift a frame later. The pointer's move to (90, 90) in that later
               // frame must not drag the finger along: it ends at (40, 60).
               s.MoveMouse({40, 60});
               s.PressMouseButton(0);
               s.ReleaseMouseButton(0);
           },
           "B",
           {40, 60},
           {}},
          {move({90, 90}), "E", {40, 60}, {}},
          {Nothing, "-", {}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script and Input per case, so no held button or finger carries over.
        ScriptedInput script;
        Input input;
        input.SetMouseAsTouch(true);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            c.frames[f].act(script);
            input.Update(script.Next());
            EXPECT_EQ(PhaseName(input), c.frames[f].phase);
            // This and the button check stand before the `continue`, so they also cover frames
            // without a finger.
            EXPECT_FALSE(input.MousePresent()) << "a touch device has no mouse";
            EXPECT_FALSE(input.GetMouseButton(0) || input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0));
            if (input.TouchCount() == 0) continue;
            EXPECT_EQ(input.GetTouch(0).fingerId, 0);
            EXPECT_EQ(input.GetTouch(0).position, c.frames[f].position);
            // The delta is taken from the frame before: (130, 40) after (100, 50) gives (30, -10).
            EXPECT_EQ(input.GetTouch(0).deltaPosition, c.frames[f].delta);
        }
    }
}

TEST(MouseFingerTest, OnlyWhileOnAndOnlyWithoutATouchScreen) {
    ScriptedInput script;
    Input input;
    // Both buttons go down here and are not released again, so the later stages differ only in the
    // touch switch and the touch screen.
    script.MoveMouse({10, 20});
    script.PressMouseButton(0);
    script.PressMouseButton(1);
    input.Update(script.Next());
    EXPECT_TRUE(input.GetMouseButtonDown(0)) << "off: the mouse is a mouse";
    EXPECT_EQ(input.TouchCount(), 0);

    input.SetMouseAsTouch(true);
    // Nothing is pressed in this frame, so Began has to come from the button's held state.
    input.Update(script.Next());
    EXPECT_EQ(PhaseName(input), "B") << "a held button lands when the switch comes on";
    EXPECT_TRUE(input.GetMouseButton(1)) << "the other buttons stay";

    script.SetTouchScreen(true);
    script.BeginTouch(3, {500, 400});
    input.Update(script.Next());
    // Asserted, since the GetTouch(0) below needs a touch. A count of one also shows that the held
    // left button adds no second finger.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3) << "a touch screen's own fingers";
    EXPECT_TRUE(input.MousePresent());
    EXPECT_TRUE(input.GetMouseButton(0));
}

}  // namespace
}  // namespace Engine
