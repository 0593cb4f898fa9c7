/*
 * Builds one panel from a JSON template and checks that its controls come out as described. The
 * tree goes through the runtime's template builder in a single call, which sets plain fields and
 * resolves references between objects by their path under the panel. The built components are then
 * read back. The last part follows a scroll bar and its view, where setting either end affects the
 * other: the view sizes the bar from its content, and the bar's value moves the view.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"

namespace {

using nlohmann::json;

// Adds nothing to the shared fixture; it gives the tests their own suite name.
class UIKitTemplateTest : public UITest::UIFixture {};

// One template node; leaving out the children gives an empty list rather than a missing key.
json Object(const char* name, json components, json children = json::array()) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// The fields of drop-down lists, sliders, scroll bars and bitmap-font labels arrive from a template, and
// a scroll bar named by its view moves the view once built.
TEST_F(UIKitTemplateTest, TemplatesSetTheKitsFieldsAndBindScrollBars) {
    // The slider and the scroll bar both get this 20 x 100 widget, listed before the control
    // itself on the same object.
    const json widget = {{"class", "UIWidget"}, {"fields", {{"width", 20}, {"height", 100}}}};
    // A ref is a path from the panel, such as Slider/Fill, even when the referring object is
    // Slider itself. Some refs name an object and are read back as a component on it: the
    // foreground comes back as a UIWidget and Bar as a UIScrollBar, while the thumb stays an
    // object.
    const json tree = Object(
        "Panel", json::array(),
        json::array(
            {Object("Popup",
                    json::array({{{"class", "UIPopupList"},
                                  {"fields",
                                   {{"items", {"中文", "English"}},
                                    {"value", "English"},
                                    {"bitmapFont", "fonts_ui"},
                                    {"fontSize", 30},
                                    {"padding", {{"x", 6}, {"y", 2}}},
                                    {"popOffset", {{"x", 0}, {"y", -4}}}}}}})),
             Object("Label", json::array({{{"class", "UILabel"}, {"fields", {{"bitmapFont", "fonts_title"}}}}})),
             Object("Slider",
                    json::array({widget,
                                 {{"class", "UISlider"},
                                  {"fields",
                                   {{"value", 0.5},
                                    {"numberOfSteps", 3},
                                    {"fillDirection", 2},
                                    {"foregroundWidget", {{"ref", "Slider/Fill"}}},
                                    {"thumb", {{"ref", "Slider/Thumb"}}}}}}}),
                    json::array({Object("Fill", json::array({{{"class", "UIWidget"}}})),
                                 Object("Thumb", json::array())})),
             Object("Bar",
                    json::array({widget,
                                 {{"class", "UIScrollBar"},
                                  {"fields", {{"barSize", 0.25}, {"fillDirection", 3}, {"foregroundWidget", {{"ref", "Bar/Grip"}}}}}}}),
                    json::array({Object("Grip", json::array({{{"class", "UIWidget"}}}))})),
             Object("View",
                    json::array({{{"class", "UIPanel"}, {"fields", {{"clipping", 1}, {"clipSoftness", {{"x", 0}, {"y", 0}}}}}},
                                 {{"class", "UIScrollView"}, {"fields", {{"verticalScrollBar", {{"ref", "Bar"}}}}}}}),
                    json::array({Object("Content", json::array({{{"class", "UIWidget"}, {"fields", {{"height", 400}}}}}))}))}));
    Engine::SceneObject* built = runtime.GetTemplates().Instantiate(tree, &rootObject.GetTransform(), "kit.template");
    ASSERT_NE(built, nullptr);
    // The empty text matches any warning, so a single unknown field in the tree would fail this.
    EXPECT_FALSE(Logged(Engine::LogType::Warning, "")) << "every field is known";
    // The path must exist, since the result is dereferenced unchecked; the same paths serve as
    // refs in the template.
    const auto find = [&](const char* path) -> Engine::SceneObject& { return built->GetTransform().Find(path)->GetSceneObject(); };

    const auto& popup = *find("Popup").GetComponent<Engine::UIPopupList>();
    EXPECT_EQ(popup.items, (std::vector<std::string>{"中文", "English"}));
    EXPECT_EQ(popup.Value(), "English");
    EXPECT_EQ(popup.BitmapFontName(), "fonts_ui");
    EXPECT_EQ(popup.FontSize(), 30);
    EXPECT_EQ(popup.Padding(), (Engine::Vector2{6, 2}));
    EXPECT_EQ(popup.PopOffset(), (Engine::Vector2{0, -4}));
    EXPECT_EQ(find("Label").GetComponent<Engine::UILabel>()->BitmapFontName(), "fonts_title");

    const auto& slider = *find("Slider").GetComponent<Engine::UISlider>();
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    // Three steps allow 0, 0.5 and 1, so the template's 0.5 is kept as it is.
    EXPECT_EQ(slider.NumberOfSteps(), 3);
    // Directions arrive as numbers: 2 is BottomToTop here, and 3 is TopToBottom on the bar below.
    EXPECT_EQ(slider.FillDirection(), Engine::UIFillDirection::BottomToTop);
    EXPECT_EQ(slider.ForegroundWidget(), find("Slider/Fill").GetComponent<Engine::UIWidget>());
    EXPECT_EQ(slider.Thumb(), &find("Slider/Thumb"));
    // Half way along the 100 tall slider is its middle, y 0.
    EXPECT_FLOAT_EQ(slider.Thumb()->GetTransform().LocalPosition().y, 0) << "shown at its value when created";

    auto& bar = *find("Bar").GetComponent<Engine::UIScrollBar>();
    EXPECT_EQ(bar.FillDirection(), Engine::UIFillDirection::TopToBottom);
    auto& view = *find("View").GetComponent<Engine::UIScrollView>();
    EXPECT_EQ(view.VerticalScrollBar(), &bar);
    // The template's 0.25 gives way as soon as the view binds the bar, before any layout.
    EXPECT_FLOAT_EQ(bar.BarSize(), 0.5f) << "content 400 tall under a clip 200 tall";
    // Layout runs now, and must leave the size the binding worked out: 200 / 400 = 0.5.
    engine.Step(2);
    EXPECT_FLOAT_EQ(bar.BarSize(), 0.5f);
    // The content reaches from -200 to 200 and the clip from -100 to 100. Of the 200 hidden, 100
    // lies above, so the value is 100 / 200 = 0.5.
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f) << "the content's middle in the clip";
    // The view moves within this call, without a step. The content's bottom has to rise from -200
    // to the clip's -100, which puts the view at y 100.
    bar.SetValue(1);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalPosition().y, 100) << "the content's bottom at the clip's bottom";
}

}  // namespace
