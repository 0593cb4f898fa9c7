/*
 * Tests the canvas slider's value handling and the layout of its fill and handle, and also which
 * part of a texture a raw image draws. The slider is built from a JSON template before each test,
 * with its parts linked by path, and a listener records the values it announces. The layout checks
 * convert positions into the slider's own space and follow the value change directly, with no
 * engine step between. The raw image test adds its own picture to the same canvas and reads the
 * draw list after a refresh.
 */
#include "engine/ui/canvas/CanvasSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasFixture.h"
#include "engine/ui/canvas/RawImage.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using nlohmann::json;

// A slider from 10 to 20 on a 200 x 10 track, its fill inside an offset fill area and its handle below
// the fill, as slider templates are laid out.
class CanvasSliderTest : public UITest::CanvasFixture {
protected:
    void SetUp() override {
        // The references are paths from the slider down to its fill and handle. The area's offset
        // of -5 means the fill's local position is not its place on the track, so a slider that
        // ignored its parent's offset would be 5 units out.
        const json tree = {
            {"name", "Slider"},
            {"position", {30, 40, 0}},
            {"components", json::array({{{"class", "CanvasSlider"},
                                         {"fields",
                                          {{"minValue", 10},
                                           {"maxValue", 20},
                                           {"value", 15},
                                           {"width", 200},
                                           {"height", 10},
                                           {"fillRect", {{"ref", "Area/Fill"}}},
                                           {"handleRect", {{"ref", "Area/Fill/Handle"}}}}}}})},
            {"children",
             json::array(
                 {{{"name", "Area"},
                   {"position", {-5, 0, 0}},
                   {"children", json::array({{{"name", "Fill"},
                                              {"components", json::array({{{"class", "RawImage"}}})},
                                              {"children", json::array({{{"name", "Handle"}}})}}})}}})}};
        Engine::SceneObject* built =
            runtime.GetTemplates().Instantiate(tree, &canvasObject.GetTransform(), "slider.template");
        // A fatal failure during set-up keeps the test body from running, so the tests use the
        // slider, its fill and its handle without checking them again.
        ASSERT_NE(built, nullptr);
        slider = built->GetComponent<Engine::CanvasSlider>();
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(slider->FillRect(), nullptr);
        ASSERT_NE(slider->HandleRect(), nullptr);
        // Added after the template is built, so the record starts empty and the initial 15 is not
        // in it.
        slider->onValueChanged.push_back([this](float v) { told.push_back(v); });
    }
    // In the slider's own space.
    Vector3 Where(const Engine::Transform& t) const {
        // Going through the world position takes out both the slider's own placement and the
        // offset of the fill area.
        return slider->GetTransform().InverseTransformPoint(t.Position());
    }
    // The track starts at -100, so a filled length of 50 puts the fill's centre at -100 + 25 = -75
    // and the handle at -50. Positions get a small tolerance as they pass through several
    // transforms.
    void ExpectShown(float filled) const {
        const Engine::RawImage& fill = *slider->FillRect();
        EXPECT_EQ(fill.Size(), (Vector2{filled, 10}));
        const Vector3 fillAt = Where(fill.GetTransform());
        EXPECT_NEAR(fillAt.x, -100 + filled / 2, 1e-3);
        EXPECT_NEAR(fillAt.y, 0, 1e-3);
        EXPECT_NEAR(Where(slider->HandleRect()->GetTransform()).x, -100 + filled, 1e-3);
    }

    Engine::CanvasSlider* slider = nullptr;
    std::vector<float> told;
};

TEST_F(CanvasSliderTest, TheFillCoversTheTrackUpToTheValueAndTheHandleSitsAtItsEnd) {
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    ExpectShown(100);
    // (12.5 - 10) / (20 - 10) = 0.25, and a quarter of the 200-unit track is 50.
    slider->SetValue(12.5f);
    ExpectShown(50);
    slider->SetValue(20);
    ExpectShown(200);
    EXPECT_EQ(told, (std::vector<float>{12.5f, 20}));
}

TEST_F(CanvasSliderTest, ValuesOutsideTheRangeAreClampedAndOnlyChangesAreTold) {
    struct Case {
        float asked, kept;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Starting from 15, the first 25 is clamped to 20 and told, and the second changes nothing.
    // The NaN row comes after the value has reached 10 and must leave it there, so it is silent
    // too. That leaves 20, 10 and 17 in the record.
    for (const Case c : {Case{25, 20}, Case{25, 20}, Case{-3, 10}, Case{nan, 10}, Case{17, 17}}) {
        slider->SetValue(c.asked);
        EXPECT_FLOAT_EQ(slider->Value(), c.kept) << c.asked;
    }
    EXPECT_EQ(told, (std::vector<float>{20, 10, 17}));
    // (17 - 10) / 10 * 200 = 140.
    ExpectShown(140);
}

// The uv rectangle picks the part of the texture drawn; the fill amount keeps that part's lower share
// for the rectangle's lower share, uncut.
TEST_F(CanvasSliderTest, ARawImagesUvRectangleAndFillPickThePartOfTheTextureDrawn) {
    struct Case {
        Engine::Rect uvRect;
        float fill;
        Engine::Rect drawn;
    };
    // With fill f, the drawn part starts at y + height * (1 - f) and is height * f tall, as y runs
    // downward here. In the last row that is 0.5 + 0.5 * 0.5 = 0.75 for the start and 0.25 for the
    // height.
    const Case cases[] = {
        {{0, 0, 1, 1}, 1, {0, 0, 1, 1}},
        {{0, 0, 0.3f, 1}, 1, {0, 0, 0.3f, 1}},
        {{0.25f, 0.5f, 0.5f, 0.25f}, 1, {0.25f, 0.5f, 0.5f, 0.25f}},
        {{0, 0, 1, 1}, 0.25f, {0, 0.75f, 1, 0.25f}},
        {{0, 0.5f, 0.5f, 0.5f}, 0.5f, {0, 0.75f, 0.5f, 0.25f}},
    };
    auto& image = Add<Engine::RawImage>("Image", &canvasObject);
    image.SetTexture(std::shared_ptr<const Engine::Texture2D>(std::make_shared<Engine::Texture2D>(4, 4)));
    for (const Case& c : cases) {
        image.SetUvRect(c.uvRect);
        image.SetFillAmount(c.fill);
        // Rebuilds the draw list with the new settings without running a frame.
        canvas.Refresh();
        ASSERT_FALSE(canvas.GetDrawList().quads.empty());
        // The image was added to the canvas after the slider, so its quad is the last in the list;
        // the slider's fill is a raw image too and comes earlier.
        const Engine::Rect& uv = canvas.GetDrawList().quads.back().uv;
        EXPECT_NEAR(uv.x, c.drawn.x, 1e-6);
        EXPECT_NEAR(uv.y, c.drawn.y, 1e-6);
        EXPECT_NEAR(uv.width, c.drawn.width, 1e-6);
        EXPECT_NEAR(uv.height, c.drawn.height, 1e-6);
    }
}

}  // namespace
