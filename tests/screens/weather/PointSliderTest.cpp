// The time bar's fill: it finds the slider above its fill area, follows the slider's value with its uv
// rectangle so its picture is uncovered rather than stretched, and shows itself once the bar moves.

#include "screens/weather/PointSlider.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/canvas/CanvasSlider.h"

namespace {

using Engine::Rect;
using Engine::Vector2;

class PointSliderTest : public UITest::UIFixture {
protected:
    Engine::SceneObject& Child(const char* name, Engine::SceneObject& parent) {
        return engine.GetWorld().CreateObject(name, &parent.GetTransform());
    }
    static void ExpectUv(const Zeph::PointSlider& fill, Rect expected) {
        const Rect& uv = fill.UvRect();
        EXPECT_FLOAT_EQ(uv.x, expected.x);
        EXPECT_FLOAT_EQ(uv.y, expected.y);
        EXPECT_FLOAT_EQ(uv.width, expected.width);
        EXPECT_FLOAT_EQ(uv.height, expected.height);
    }

    Engine::SceneObject& sliderObject = Add<Engine::CanvasSlider>("Slider").GetSceneObject();
    Engine::CanvasSlider& slider = *sliderObject.GetComponent<Engine::CanvasSlider>();
    Engine::SceneObject& fillObject = Child("Fill", Child("Fill Area", sliderObject));
};

TEST_F(PointSliderTest, UncoversItsPictureUpToTheValueOfTheSliderAboveItsFillArea) {
    fillObject.SetActive(false);
    auto& fill = fillObject.AddComponent<Zeph::PointSlider>();
    slider.SetFillRect(&fill);
    fill.UpdateValue(0.3f);
    EXPECT_EQ(fill.slider.Get(), &slider);
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);
    ExpectUv(fill, {0, 0, 0.3f, 1});
    EXPECT_EQ(fill.Size(), (Vector2{48, 20}));
    EXPECT_TRUE(fillObject.ActiveSelf());
    slider.SetValue(0.75f);
    ExpectUv(fill, {0, 0, 0.75f, 1});
}

TEST_F(PointSliderTest, WithoutASliderAboveItStaysAsItIs) {
    // Directly under the slider: the grandparent holds no slider.
    auto& fill = Child("Loose", sliderObject).AddComponent<Zeph::PointSlider>();
    fill.GetSceneObject().SetActive(false);
    fill.UpdateValue(0.5f);
    fill.SetSize({10, 10});
    EXPECT_FALSE(fill.slider);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    ExpectUv(fill, {0, 0, 1, 1});
    EXPECT_FALSE(fill.GetSceneObject().ActiveSelf());
}

}  // namespace
