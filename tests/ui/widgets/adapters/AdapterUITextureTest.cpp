// Texture widgets fitted to the screen: the sizes each adapter gives for screens of every shape, and when
// they follow a change of the screen size.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/loop/GameComponents.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UITexture.h"
#include "support/Quiet.h"
#include "ui/widgets/adapters/AdapterUITexture.h"
#include "ui/widgets/adapters/AdapterUITextureCustom.h"
#include "ui/widgets/adapters/AdapterUITextureW.h"

namespace UITest {
namespace {

using namespace Zeph;

// Fits a picture widget to screens of many shapes and checks the width and height that come out.
// One parameterised test walks a table: it sizes the widget, adds the adapter of the row's kind,
// hands that adapter a screen size and reads the widget back. The other tests change the headless
// platform's screen instead and let the adapter pick it up, either as it is created or on a later
// engine step. The picture's dimensions, and outside the table the screen size too, are therefore
// set before the adapter is added.
enum class Kind { Plain, Custom, CustomFullScreen, W };

struct TextureCase {
    const char* name;
    Kind kind;
    int textureWidth, textureHeight;
    float screenWidth, screenHeight;
    int width, height;
};

class AdapterUITextureSizeTest : public ::testing::TestWithParam<TextureCase> {
protected:
    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
};

TEST_P(AdapterUITextureSizeTest, SizeForTheScreen) {
    const TextureCase& c = GetParam();
    Engine::SceneObject& object = engine.GetWorld().CreateObject("picture");
    auto& widget = object.AddComponent<Engine::UITexture>();
    // Has to come before the adapter is added, because the adapter records these dimensions as its
    // picture's size when it is created.
    widget.SetDimensions(c.textureWidth, c.textureHeight);
    AdapterUITexture* adapter = nullptr;
    switch (c.kind) {
        case Kind::Plain: adapter = &object.AddComponent<AdapterUITexture>(); break;
        case Kind::Custom: adapter = &object.AddComponent<AdapterUITextureCustom>(); break;
        case Kind::CustomFullScreen: {
            auto& custom = object.AddComponent<AdapterUITextureCustom>();
            // Setting the field is enough here, since the SetSize call below does the fitting.
            custom.fullScreen = true;
            adapter = &custom;
            break;
        }
        case Kind::W: adapter = &object.AddComponent<AdapterUITextureW>(); break;
    }
    EXPECT_EQ(adapter->textureWidth, c.textureWidth);
    EXPECT_EQ(adapter->textureHeight, c.textureHeight);
    // Creation may already have resized the widget, so the result must come from the recorded
    // texture size, not from the widget's current one.
    adapter->SetSize(c.screenWidth, c.screenHeight);
    EXPECT_EQ(widget.Width(), c.width);
    EXPECT_EQ(widget.Height(), c.height);
}

// The last two numbers of a row are the expected size. A Plain picture keeps its ratio: on 1680 x
// 720, 1920 x 1080 becomes 1080 x 1680 / 720 = 2520 wide, and 2520 x 1080 / 1920 = 1417.5 goes to
// 1418. A Custom one takes the screen's height in reference units and its width from the picture:
// 1440 x 64 / 36 = 2560. W scales the width alone, by the screen width over 1920 but at least by
// one: 1000 x 3840 / 1920 = 2000.
INSTANTIATE_TEST_SUITE_P(
    Screens, AdapterUITextureSizeTest,
    ::testing::Values(
        TextureCase{"PlainReference", Kind::Plain, 1920, 1080, 1920, 1080, 1920, 1080},
        TextureCase{"PlainSmall16by9", Kind::Plain, 1920, 1080, 1280, 720, 1920, 1080},
        TextureCase{"PlainWider", Kind::Plain, 1920, 1080, 2400, 1080, 2400, 1350},
        TextureCase{"Plain21by9", Kind::Plain, 1920, 1080, 1680, 720, 2520, 1418},
        TextureCase{"PlainTaller", Kind::Plain, 1920, 1080, 1920, 1440, 2560, 1440},
        TextureCase{"PlainSquareOnWide", Kind::Plain, 1000, 1000, 1920, 1080, 1778, 1778},
        // 9 x 5 / 2 is 22.5, which goes to the even neighbour.
        TextureCase{"PlainHalfGoesToEven", Kind::Plain, 2, 5, 1920, 1080, 9, 22},
        TextureCase{"FullScreenWider", Kind::CustomFullScreen, 8, 8, 2400, 1080, 2400, 1080},
        TextureCase{"FullScreen21by9", Kind::CustomFullScreen, 8, 8, 1680, 720, 2520, 1080},
        TextureCase{"FullScreenSmall16by9", Kind::CustomFullScreen, 8, 8, 1280, 720, 1920, 1080},
        TextureCase{"FullScreenTaller", Kind::CustomFullScreen, 8, 8, 1024, 768, 1920, 1440},
        // The base width is raised to the reference height, then scaled with the screen's tallness.
        TextureCase{"FullScreenPortrait", Kind::CustomFullScreen, 8, 8, 1080, 1920, 3413, 3413},
        TextureCase{"PictureShapeWider", Kind::Custom, 1920, 1080, 2400, 1080, 1920, 1080},
        TextureCase{"PictureShapeTaller", Kind::Custom, 64, 36, 1920, 1440, 2560, 1440},
        TextureCase{"SquarePicture", Kind::Custom, 8, 8, 1920, 1080, 1080, 1080},
        TextureCase{"WidthWider", Kind::W, 1920, 300, 2400, 1080, 2400, 300},
        TextureCase{"WidthNeverBelowReference", Kind::W, 1920, 300, 1280, 720, 1920, 300},
        TextureCase{"WidthOfANarrowTexture", Kind::W, 1000, 50, 3840, 2160, 2000, 50}),
    [](const auto& info) { return info.param.name; });

class AdapterUITextureTest : public ::testing::Test {
protected:
    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
};

TEST_F(AdapterUITextureTest, FitsWhenCreatedAndFollowsTheScreenAfterTheNextFrame) {
    engine.Platform().SetScreenSize({2400, 1080});
    Engine::SceneObject& object = engine.GetWorld().CreateObject("picture");
    auto& widget = object.AddComponent<Engine::UITexture>();
    widget.SetDimensions(1920, 1080);
    auto& adapter = object.AddComponent<AdapterUITexture>();
    EXPECT_EQ(widget.Width(), 2400);
    EXPECT_EQ(widget.Height(), 1350);
    EXPECT_EQ(adapter.originScreenWidth, 2400);

    engine.Platform().SetScreenSize({1920, 1440});
    engine.Step();
    // The fit starts again from the recorded 1920 x 1080: 1920 x 1440 / 1920 = 1440 high, then
    // 1440 x 16 / 9 = 2560 wide. Starting from the fitted 2400 x 1350 would give 3200 x 1800.
    EXPECT_EQ(widget.Width(), 2560);
    EXPECT_EQ(widget.Height(), 1440);
    EXPECT_EQ(adapter.originScreenWidth, 2400) << "the screen at creation";

    // An unchanged screen is not fitted again: a size set meanwhile stays.
    widget.SetDimensions(10, 10);
    engine.Step(3);
    EXPECT_EQ(widget.Width(), 10);

    // A minimised window has no area: the fit waits for the next real size.
    engine.Platform().SetScreenSize({0, 0});
    engine.Step();
    EXPECT_EQ(widget.Width(), 10);
    engine.Platform().SetScreenSize({1920, 1080});
    engine.Step();
    // The 10 x 10 set by hand leaves no trace, as the recorded picture size is what gets fitted.
    EXPECT_EQ(widget.Width(), 1920);
    EXPECT_EQ(widget.Height(), 1080);
}

TEST_F(AdapterUITextureTest, SetToCoverTheFullScreenTheWidgetTakesTheScreensShapeAtOnce) {
    engine.Platform().SetScreenSize({1680, 720});
    Engine::SceneObject& object = engine.GetWorld().CreateObject("picture");
    auto& widget = object.AddComponent<Engine::UITexture>();
    widget.SetDimensions(1920, 1080);
    auto& adapter = object.AddComponent<AdapterUITextureCustom>();
    EXPECT_EQ(widget.Width(), 1920) << "the picture's shape";
    // Refits within the call: no frame is stepped before the new size is read.
    adapter.SetFullScreen();
    EXPECT_EQ(widget.Width(), 2520);
    EXPECT_EQ(widget.Height(), 1080);
    engine.Platform().SetScreenSize({1024, 768});
    engine.Step();
    // Shows that the full-screen setting outlives the call: in the picture's shape this 4:3 screen
    // would give 2560 x 1440.
    EXPECT_EQ(widget.Width(), 1920);
    EXPECT_EQ(widget.Height(), 1440);
}

TEST_F(AdapterUITextureTest, AWidgetWithoutAreaIsLeftAsItIsExceptToCoverTheScreen) {
    engine.Platform().SetScreenSize({2400, 1080});
    for (const Kind kind : {Kind::Plain, Kind::Custom, Kind::CustomFullScreen}) {
        // One side is zero in each pair, so the picture has no usable ratio in either direction.
        // Covering the screen needs no ratio from the picture, which is why that kind still gets a
        // size.
        for (const auto& [w, h] : {std::pair{0, 1080}, std::pair{1920, 0}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << ": " << w << " x " << h);
            Engine::SceneObject& object = engine.GetWorld().CreateObject("picture");
            auto& widget = object.AddComponent<Engine::UITexture>();
            widget.SetDimensions(w, h);
            AdapterUITexture* adapter = kind == Kind::Plain ? &object.AddComponent<AdapterUITexture>()
                                                            : &object.AddComponent<AdapterUITextureCustom>();
            if (kind == Kind::CustomFullScreen) {
                // The cast holds because every kind but Plain was created as an
                // AdapterUITextureCustom just above.
                static_cast<AdapterUITextureCustom*>(adapter)->SetFullScreen();
                EXPECT_EQ(widget.Width(), 2400);
                EXPECT_EQ(widget.Height(), 1080);
                continue;
            }
            EXPECT_EQ(widget.Width(), w);
            EXPECT_EQ(widget.Height(), h);
            // A real change of screen makes the adapter try a fit on the next step; without it
            // only the fit at creation would be tested.
            engine.Platform().SetScreenSize({1680, 720});
            engine.Step();
            // Put back for the next round, whose widget is created on this screen and, when
            // covering it, expects 2400 x 1080.
            engine.Platform().SetScreenSize({2400, 1080});
            EXPECT_EQ(widget.Width(), w);
            EXPECT_EQ(widget.Height(), h);
        }
    }
}

TEST_F(AdapterUITextureTest, TemplatesBuildTheVariantsWithTheirFields) {
    // The template below names its adapters by class, so those classes have to be registered
    // before it is instantiated.
    RegisterGameComponents(Engine::Runtime::Get().GetComponents());
    engine.Platform().SetScreenSize({2400, 1080});
    const nlohmann::json tree = {
        {"name", "picture"},
        {"components",
         {{{"class", "UITexture"}, {"fields", {{"width", 8}, {"height", 8}}}},
          {{"class", "Zeph.AdapterUITextureCustom"}, {"fields", {{"fullScreen", true}}}}}},
        {"children",
         {{{"name", "band"},
           {"components",
            {{{"class", "UITexture"}, {"fields", {{"width", 1920}, {"height", 300}}}},
             {{"class", "Zeph.AdapterUITextureW"}}}}}}}};
    Engine::SceneObject* made = Engine::Runtime::Get().GetTemplates().Instantiate(tree, nullptr, "test");
    ASSERT_TRUE(made);
    const auto* picture = made->GetComponent<Engine::UITexture>();
    // No frame is stepped, so the fullScreen field must already count in the fit at creation;
    // without it the 8 x 8 picture would come out as 1080 x 1080.
    EXPECT_EQ(picture->Width(), 2400);
    EXPECT_EQ(picture->Height(), 1080);
    const auto* band = made->GetTransform().GetChild(0)->GetSceneObject().GetComponent<Engine::UITexture>();
    EXPECT_EQ(band->Width(), 2400);
    EXPECT_EQ(band->Height(), 300);
}

}  // namespace
}  // namespace UITest
