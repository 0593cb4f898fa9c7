// The canvas rectangle that covers the screen: its size for screens of every shape, and when it follows
// a change of the screen size.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/loop/GameComponents.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/canvas/CanvasText.h"
#include "support/Quiet.h"
#include "ui/widgets/adapters/AdapterRectTransform.h"

namespace UITest {
namespace {

using Zeph::AdapterRectTransform;

// Checks the size an AdapterRectTransform gives the canvas component on its own object. The table
// test calls SetSize directly with many screen shapes, to prove the arithmetic apart from any
// timing. The other tests change the platform's screen size and step the engine, which shows when
// the adapter reads it. Each screen change needs a step before its effect can be seen, and the
// adapter remembers the last size it fitted.
struct RectCase {
    const char* name;
    float screenWidth, screenHeight;
    // The expected canvas size, in reference units and not in screen pixels.
    float width, height;
};

class AdapterRectTransformSizeTest : public ::testing::TestWithParam<RectCase> {
protected:
    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
};

TEST_P(AdapterRectTransformSizeTest, NeverBelowTheReferenceLongerWhereTheScreenIsLonger) {
    const RectCase& c = GetParam();
    Engine::SceneObject& object = engine.GetWorld().CreateObject("bg");
    auto& text = object.AddComponent<Engine::CanvasText>();
    auto& adapter = object.AddComponent<AdapterRectTransform>();
    // Lets the adapter make its own first fit now, so that it cannot replace the result of the
    // direct call below.
    engine.Step();
    adapter.SetSize(c.screenWidth, c.screenHeight);
    EXPECT_EQ(text.Size(), (Engine::Vector2{c.width, c.height}));
}

// One side keeps the reference and the other grows to the screen's shape. 1024 x 768 is taller
// than 16:9, so the width stays 1920 and the height becomes 1920 x 768 / 1024 = 1440. 1680 x 720
// is wider, so the height stays 1080 and the width becomes 1080 x 1680 / 720 = 2520. The portrait
// screen gives 3413.33, rounded to 3413.
INSTANTIATE_TEST_SUITE_P(
    Screens, AdapterRectTransformSizeTest,
    ::testing::Values(RectCase{"Reference", 1920, 1080, 1920, 1080}, RectCase{"Small16by9", 1280, 720, 1920, 1080},
                      RectCase{"FourByThree", 1920, 1440, 1920, 1440}, RectCase{"Small4by3", 1024, 768, 1920, 1440},
                      RectCase{"Wide", 2560, 1080, 2560, 1080}, RectCase{"TwentyOneByNine", 1680, 720, 2520, 1080},
                      RectCase{"Portrait", 1080, 1920, 1920, 3413},
                      // 1920 x 1083 / 1280 is 1624.5, which goes to the even neighbour.
                      RectCase{"HalfGoesToEven", 1280, 1083, 1920, 1624}),
    [](const auto& info) { return info.param.name; });

class AdapterRectTransformTest : public ::testing::Test {
protected:
    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
};

TEST_F(AdapterRectTransformTest, FitsOnItsFirstFrameAndFollowsTheScreenAfterTheNextFrame) {
    Engine::SceneObject& object = engine.GetWorld().CreateObject("bg");
    auto& text = object.AddComponent<Engine::CanvasText>();
    // A size no fit would produce, so a later match proves that the adapter wrote it.
    text.SetSize({10, 10});
    object.AddComponent<AdapterRectTransform>();
    engine.Platform().SetScreenSize({2560, 1080});
    engine.Step();
    EXPECT_EQ(text.Size(), (Engine::Vector2{2560, 1080}));

    engine.Platform().SetScreenSize({1920, 1440});
    engine.Step();
    EXPECT_EQ(text.Size(), (Engine::Vector2{1920, 1440}));

    // An unchanged screen is not fitted again: a size set meanwhile stays.
    text.SetSize({10, 10});
    engine.Step(3);
    EXPECT_EQ(text.Size(), (Engine::Vector2{10, 10}));

    // A minimised window has no area: the fit waits for the next real size.
    engine.Platform().SetScreenSize({0, 0});
    engine.Step();
    EXPECT_EQ(text.Size(), (Engine::Vector2{10, 10}));
    // The screen returns to the size last fitted. Since the empty size was not remembered, this
    // counts as no change and the 10 x 10 stays.
    engine.Platform().SetScreenSize({1920, 1440});
    engine.Step();
    EXPECT_EQ(text.Size(), (Engine::Vector2{10, 10})) << "the same size as before the window was minimised";
    // A size that does differ from the last fit shows that the adapter is still following.
    engine.Platform().SetScreenSize({2560, 1080});
    engine.Step();
    EXPECT_EQ(text.Size(), (Engine::Vector2{2560, 1080}));
}

TEST_F(AdapterRectTransformTest, ATemplateSetsItsReferenceSize) {
    // The template below names its component by class string, which has to be registered before
    // Instantiate can create it.
    Zeph::RegisterGameComponents(Engine::Runtime::Get().GetComponents());
    engine.Platform().SetScreenSize({1920, 1440});
    const nlohmann::json tree = {
        {"name", "bg"},
        {"components",
         {{{"class", "CanvasText"}},
          {{"class", "Zeph.AdapterRectTransform"}, {"fields", {{"defaultWidth", 1280}, {"defaultHeight", 720}}}}}}};
    Engine::SceneObject* made = Engine::Runtime::Get().GetTemplates().Instantiate(tree, nullptr, "test");
    ASSERT_TRUE(made);
    engine.Step();
    // With 1280 x 720 as reference, a 4:3 screen keeps the width of 1280 and gets a height of 1280
    // x 1440 / 1920 = 960.
    EXPECT_EQ(made->GetComponent<Engine::CanvasText>()->Size(), (Engine::Vector2{1280, 960}));
}

}  // namespace
}  // namespace UITest
