/*
 * Drives the slider widget through its value, its steps and the mouse, and checks where the
 * foreground and thumb end up. The fixture's builder makes a track with a foreground and a thumb
 * as children, hands both to the slider and hooks up a listener that counts change notices. The
 * tests then set values directly or feed scripted mouse input and step the engine so the camera
 * can deliver it. The change counter belongs to the fixture, so every slider built within one test
 * adds to the same count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/events/UICamera.h"

namespace {

using Engine::UIFillDirection;
using Engine::UISlider;
using Engine::UIWidget;
using Engine::Vector2;

// A 200-unit track centred on the root, a centred foreground and a thumb under it.
class UISliderTest : public UITest::UIFixture {
protected:
    // The long side of 200 follows the fill direction, so the track spans -100 to 100 along its
    // axis whichever way it fills. The foreground copies the track's size before the slider
    // receives it, which makes the full track the extent at value 1.
    UISlider& Slider(UIFillDirection direction = UIFillDirection::LeftToRight) {
        const bool horizontal = direction == UIFillDirection::LeftToRight || direction == UIFillDirection::RightToLeft;
        auto& track = Add<UIWidget>("Slider");
        track.SetDimensions(horizontal ? 200 : 20, horizontal ? 20 : 200);
        auto& fg = Add<UIWidget>("Foreground", &track.GetSceneObject());
        fg.SetDimensions(track.Width(), track.Height());
        Engine::SceneObject& thumb = engine.GetWorld().CreateObject("Thumb", &track.GetTransform());
        auto& slider = track.GetSceneObject().AddComponent<UISlider>();
        slider.SetFillDirection(direction);
        slider.SetForegroundWidget(&fg);
        slider.SetThumb(&thumb);
        slider.onChange.push_back([this] { ++changes; });
        return slider;
    }
    // The foreground's extent along the slider's axis, in the slider's space.
    static std::pair<float, float> Span(const UISlider& s, bool horizontal) {
        // The rectangle is relative to the foreground's own origin, so its local position is added
        // to get track coordinates. This holds because the foreground is a direct child of the
        // track and is left unscaled and unrotated.
        const UIWidget& fg = *s.ForegroundWidget();
        const Engine::Rect r = fg.LocalRect();
        const Engine::Vector3 at = fg.GetTransform().LocalPosition();
        return horizontal ? std::pair{at.x + r.XMin(), at.x + r.XMax()} : std::pair{at.y + r.YMin(), at.y + r.YMax()};
    }
    int changes = 0;
};

TEST_F(UISliderTest, TheForegroundFillsFromTheDirectionsStartAndTheThumbSitsAtTheValue) {
    struct Case {
        UIFillDirection direction;
        float value;
        float low, high;  // the foreground's span
        float thumb;
    };
    // A value of 0.25 fills 200 * 0.25 = 50 units. Left to right that is -100 to -50, and right to
    // left it is 50 to 100; the thumb sits at the moving end in both. Value 0 leaves an empty span
    // at the start edge.
    const std::vector<Case> cases = {
        {UIFillDirection::LeftToRight, 0.25f, -100, -50, -50},
        {UIFillDirection::RightToLeft, 0.25f, 50, 100, 50},
        {UIFillDirection::BottomToTop, 0.75f, -100, 50, 50},
        {UIFillDirection::TopToBottom, 0.75f, -50, 100, -50},
        {UIFillDirection::LeftToRight, 0, -100, -100, -100},
    };
    for (const Case& c : cases) {
        const bool horizontal = c.direction == UIFillDirection::LeftToRight || c.direction == UIFillDirection::RightToLeft;
        UISlider& s = Slider(c.direction);
        s.SetValue(c.value);
        const auto [low, high] = Span(s, horizontal);
        const Engine::Vector3 thumb = s.Thumb()->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(low, c.low) << static_cast<int>(c.direction) << " at " << c.value;
        EXPECT_FLOAT_EQ(high, c.high) << static_cast<int>(c.direction) << " at " << c.value;
        EXPECT_FLOAT_EQ(horizontal ? thumb.x : thumb.y, c.thumb) << static_cast<int>(c.direction) << " at " << c.value;
        EXPECT_FLOAT_EQ(horizontal ? thumb.y : thumb.x, 0) << "the thumb keeps its place across the track";
        // Each case builds its own slider under the same root, so the finished one is switched off
        // before the next is made.
        s.GetSceneObject().SetActive(false);
    }
}

TEST_F(UISliderTest, ValuesAreClampedAndSnappedToStepsAndOnlyChangesAreTold) {
    struct Case {
        float set;
        float value;
        int changes;  // since the case before
    };
    UISlider& s = Slider();
    // Five steps put the allowed values at 0, 0.25, 0.5, 0.75 and 1, a spacing of 1 / (5 - 1).
    s.SetNumberOfSteps(5);
    EXPECT_EQ(changes, 0) << "the starting value 1 is on a step";
    // Order matters, since each row starts from the value the row before left. 0.3 * 4 = 1.2
    // rounds to step 1, giving 0.25; 0.26 lands on the same step and so stays silent. 0.9 * 4 =
    // 3.6 rounds up to step 4, giving 1. NaN is read as 0, which counts as a change here because
    // the slider stood at 1.
    const std::vector<Case> cases = {
        {0.3f, 0.25f, 1},
        {0.26f, 0.25f, 0},
        {2.0f, 1.0f, 1},
        {-1.0f, 0.0f, 1},
        {0.9f, 1.0f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, 1},
    };
    for (const Case& c : cases) {
        changes = 0;
        s.SetValue(c.set);
        EXPECT_FLOAT_EQ(s.Value(), c.value) << c.set;
        EXPECT_EQ(changes, c.changes) << c.set;
    }
    s.SetNumberOfSteps(0);
    s.SetValue(0.3f);
    EXPECT_FLOAT_EQ(s.Value(), 0.3f) << "no steps: continuous";
}

TEST_F(UISliderTest, PressingAndDraggingSetTheValueUnderThePointer) {
    auto& camera = engine.GetWorld().CreateObject("UICamera", &rootObject.GetTransform()).AddComponent<Engine::UICamera>();
    UISlider& s = Slider();
    s.GetSceneObject().AddComponent<Engine::UIBoxCollider>();
    // The scale makes the pointer's root position differ from its position on the track, so the
    // value comes out right only if the slider converts to its own space.
    s.GetTransform().SetLocalScale({2, 2, 1});  // 400 root units across
    engine.Step();
    // The presses below reach the slider only if the camera finds its collider, so a miss here
    // ends the test at once.
    ASSERT_EQ(camera.Pick({0, 0}), &s.GetSceneObject());
    auto& script = engine.Platform().Script();
    // The track covers -200 to 200 in root units, so -100 gives (-100 + 200) / 400 = 0.25. The
    // pointer is moved and stepped before the press, so it already rests on the slider when the
    // button goes down.
    script.MoveMouse(root.UIToScreen({-100, 0}));
    engine.Step();
    script.PressMouseButton(0);
    engine.Step();
    EXPECT_FLOAT_EQ(s.Value(), 0.25f);
    // The value becomes (100 + 200) / 400 = 0.75; the 5 units across the track play no part in it.
    script.MoveMouse(root.UIToScreen({100, 5}));
    engine.Step();
    EXPECT_FLOAT_EQ(s.Value(), 0.75f);
    script.MoveMouse(root.UIToScreen({900, 0}));
    engine.Step();
    EXPECT_FLOAT_EQ(s.Value(), 1.0f) << "past the end of the track";
    script.ReleaseMouseButton(0);
    engine.Step();
}

}  // namespace
