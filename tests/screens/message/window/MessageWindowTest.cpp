// The message kit drawn in a window under the virtual display CI starts (xvfb-run): a message built from a
// small tree shows its title and the buttons its data asks for, and a countdown its seconds. The frame is
// saved beside the test's temporary files.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "screens/message/UIMessage.h"
#include "screens/message/UITiming.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;
using json = nlohmann::json;

// Draws a message and a countdown in a real window and judges them by counting pixels of known
// colours in known rectangles. Box and Label give each part a fixed place, size and colour, Panel
// wraps them, and Build puts the tree under the pop-up layer. After Init has filled the panels a
// few frames are run, the last one is saved as a picture, and Near counts the matching pixels. The
// rectangles in the checks are worked out from the positions in the trees, so the two must change
// together.
json Box(const std::string& name, std::array<float, 2> at, std::array<float, 3> rgb, int width, int height,
         json children = json::array(), bool active = true) {
    return {{"name", name},
            {"active", active},
            {"position", {at[0], at[1], 0}},
            {"components",
             {{{"class", "UITexture"},
               {"fields",
                {{"texture", {{"asset", "Templates/UI/texture/白底.png"}}},
                 {"width", width},
                 {"height", height},
                 {"depth", 1},
                 {"color", {{"r", rgb[0]}, {"g", rgb[1]}, {"b", rgb[2]}, {"a", 1}}}}}}}},
            {"children", std::move(children)}};
}
// The text starts empty, so white found in a caption's place comes from what Init wrote. Depth 3
// draws it over the boxes, which have depth 1.
json Label(const std::string& name, std::array<float, 2> at) {
    return {{"name", name},
            {"position", {at[0], at[1], 0}},
            {"components",
             {{{"class", "UILabel"},
               {"fields",
                {{"text", ""},
                 {"font", {{"asset", "Localization/Font/UI_CHS.ttf"}}},
                 {"fontSize", 40},
                 {"overflow", 2},
                 {"depth", 3},
                 {"color", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}}}}}}}};
}
json Panel(const std::string& cls, json children) {
    return {{"name", cls},
            {"components",
             {{{"class", "Zeph." + cls}, {"fields", {{"FormMode", 2}, {"useAlpha", false}}}},
              {{"class", "UIPanel"}}}},
            {"children", std::move(children)}};
}

// The three colours lie far apart, so a pixel count tells which box was drawn. Blue serves both
// the single button and the countdown's bar, which are told apart by their place.
constexpr std::array<float, 3> kGreen{0.2f, 0.6f, 0.3f}, kRed{0.7f, 0.2f, 0.2f}, kBlue{0.2f, 0.3f, 0.7f};

class MessageWindowTest : public EngineTest::SampleWindowTest {
protected:
    template <class T>
    T& Build(const json& tree) {
        Engine::SceneObject* pop = UIService::Instance().GetUIRootChild("Pop");
        Engine::SceneObject* object =
            runtime->GetTemplates().Instantiate(tree, pop ? &pop->GetTransform() : nullptr, "test");
        if (!object || !object->GetComponent<T>()) throw std::runtime_error("no panel");
        return *object->GetComponent<T>();
    }
    // The rectangle is given in UI units as left, right, bottom, top. The colour is turned into
    // bytes by rounding, so green's 0.2 and 0.6 become 51 and 153.
    size_t Near(std::array<float, 3> rgb, std::array<float, 4> units) const {
        return EngineTest::PixelsNear(
            *platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(),
            {static_cast<int>(rgb[0] * 255 + 0.5f), static_cast<int>(rgb[1] * 255 + 0.5f),
             static_cast<int>(rgb[2] * 255 + 0.5f)},
            units);
    }
    size_t White(std::array<float, 4> units) const { return Near({1, 1, 1}, units); }
};

TEST_F(MessageWindowTest, AMessageShowsTheButtonsItsDataAsksForAndACountdownItsSeconds) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    // A child's position adds to its parent's: the title at 120 inside a box at 100 stands at 220,
    // the middle of the 190 to 250 band checked below. The single button starts hidden, as it must
    // stay when two are asked for.
    UIMessage& message = Build<UIMessage>(Panel(
        "UIMessage", {Box("back", {0, 100}, {0.1f, 0.1f, 0.15f}, 800, 500, {Label("lblTitle", {0, 120})}),
                      Box("OK", {-200, -50}, kGreen, 240, 90, {Label("lblLeft", {0, 0})}),
                      Box("Cancel", {200, -50}, kRed, 240, 90, {Label("lblRight", {0, 0})}),
                      Box("Single", {0, -50}, kBlue, 240, 90, {Label("lblSingle", {0, 0})}, false)}));
    // The actions are wrapped in std::function so that std::any holds that type. The fifth entry
    // being an action is what asks for two buttons.
    message.Init({std::string("要离开吗？"), std::string("确定"), std::string("取消"),
                  std::function<void()>([] {}), std::function<void()>([] {}), false});
    // The bar is built hidden, so its blue appears in the frame only if Init shows it.
    UITiming& timing = Build<UITiming>(
        Panel("UITiming", {Box("bar", {0, -400}, kBlue, 200, 80, {Label("lblEndTime", {0, 0})}, false)}));
    timing.Init({std::string("5")});
    // Only a few frames run, so the countdown is still at its first figure, and the picture can be
    // saved only after a frame has been drawn.
    for (int i = 0; i < 3; ++i) runtime->RunFrame();
    const auto path = std::filesystem::path(::testing::TempDir()) / "message-two-buttons.png";
    EXPECT_TRUE(platform->SaveLastFrame(path).ok());
    std::cout << "saved " << path.string() << "\n";

    // OK is 240 by 90 around (-200, -50), which gives -320 to -80 across and -95 to -5 up. The
    // floor of 5000 is far below the box's 21600 square units and leaves room for the caption and
    // the window's scale.
    EXPECT_GT(Near(kGreen, {-320, -80, -95, -5}), 5000u) << "OK";
    EXPECT_GT(Near(kRed, {80, 320, -95, -5}), 5000u) << "Cancel";
    // The single button's place overlaps the inner ends of the other two, so only its own blue is
    // counted. The blue bar of the countdown lies far below this rectangle.
    EXPECT_EQ(Near(kBlue, {-120, 120, -95, -5}), 0u) << "no single button";
    EXPECT_GT(White({-300, 300, 190, 250}), 150u) << "the title";
    EXPECT_GT(White({-260, -140, -75, -25}), 60u) << "OK's caption";
    EXPECT_GT(White({-40, 40, -430, -370}), 20u) << "the countdown's 5";
    EXPECT_GT(Near(kBlue, {-100, 100, -440, -360}), 5000u) << "the countdown's bar, shown";
}

}  // namespace
