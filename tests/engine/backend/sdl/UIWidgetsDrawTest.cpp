// The widget kit drawn by the windowed backend and read back: an open drop-down list's rows and
// highlight, a slider's fill and thumb at its value, and sprites in the focus and disabled looks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/SystemFonts.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

struct Rgb {
    int r, g, b;
};

// Members are initialised in declaration order: the runtime, then the root object, then its
// UIRoot. If the runtime is not ready both pointers stay null, so a test asserts sdl.Ready()
// before it calls a helper.
class UIWidgetsDrawTest : public ::testing::Test {
protected:
    // Without a parent the object hangs under the UI root. The position is local to whichever
    // parent is used.
    SceneObject& Object(const std::string& name, Vector3 at = Vector3::Zero(), SceneObject* parent = nullptr) {
        SceneObject& o = sdl.runtime->GetWorld().CreateObject(name, &(parent ? parent : rootObject)->GetTransform());
        o.GetTransform().SetLocalPosition(at);
        return o;
    }
    // An atlas of one sprite per colour, 8 x 8 each, side by side.
    std::shared_ptr<Engine::UIAtlas> Atlas(const std::vector<std::pair<std::string, SDL_Color>>& sprites) {
        std::vector<SDL_Color> bands;
        std::vector<Engine::UISpriteData> data;
        for (size_t i = 0; i < sprites.size(); ++i) {
            bands.push_back(sprites[i].second);
            // Sprite i starts at x = i * 8, matching the bands of the picture: the second sprite
            // covers columns 8 to 15.
            data.push_back({sprites[i].first, static_cast<int>(i) * 8, 0, 8, 8});
        }
        // The counter gives each atlas picture its own name in the shared folder, as one test may
        // build several.
        auto picture = SdlTest::BandedPicture(sdl.folder, "atlas" + std::to_string(++atlases), bands, 8, 8);
        return std::make_shared<Engine::UIAtlas>("atlas", std::const_pointer_cast<Engine::Texture>(picture),
                                                 std::move(data));
    }
    // A single colour fills the texture, so any point inside the widget reads the same however far
    // 4 x 4 is stretched. The widget's name also names the picture, so names should differ within
    // a test.
    Engine::UITexture& Plain(const std::string& name, SDL_Color colour, Vector3 at, int w, int h,
                             SceneObject* parent = nullptr) {
        auto& t = Object(name, at, parent).AddComponent<Engine::UITexture>();
        t.SetTexture(SdlTest::BandedPicture(sdl.folder, name, {colour}, 4, 4));
        t.SetDimensions(w, h);
        return t;
    }
    // Takes a point in the root's units, even for a widget nested under another, and allows each
    // channel to be off by 3.
    void ExpectAt(Vector2 units, Rgb want, const std::string& what) const {
        const Vector2 p = root->UIToScreen(units);
        const SDL_Color got = sdl.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_TRUE(std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 && std::abs(got.b - want.b) <= 3)
            << what << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want " << want.r << ","
            << want.g << "," << want.b;
    }
    // The brightest green channel under a widget's last corners.
    int Brightest(const Engine::DrawCorners& c) const {
        // Corners 0 and 2 are opposite ones. The min and max below make the scan independent of
        // which is higher or further left on screen; an empty area gives 0.
        const Vector2 a = root->UIToScreen(c[0]), b = root->UIToScreen(c[2]);
        int most = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x)); ++x)
                most = std::max<int>(most, sdl.Pixel(x, y).g);
        return most;
    }

    SdlTest::SdlRuntime sdl;
    SceneObject* rootObject = sdl.Ready() ? &sdl.runtime->GetWorld().CreateObject("UI Root") : nullptr;
    Engine::UIRoot* root = rootObject ? &rootObject->AddComponent<Engine::UIRoot>() : nullptr;
    int atlases = 0;
};

// Rows 60 high (40-unit text, padding 10) hang from the popup's bottom edge at y 270: a blue background
// with white text, and the red highlight on the chosen row.
TEST_F(UIWidgetsDrawTest, AnOpenDropDownListShowsItsRowsAndHighlight) {
    ASSERT_TRUE(sdl.Ready());
    // The items are Chinese characters, so the font needs their glyphs for the brightness check to
    // find any text.
    auto font = UITest::LoadSystemFont(UITest::kCjkFont);
    ASSERT_TRUE(font);
    SceneObject& owner = Object("Popup", {0, 300, 0});
    // Centred on y 300 and 60 high, so its bottom edge is at 270 and its sides at x -150 and 150.
    owner.AddComponent<Engine::UIWidget>().SetDimensions(300, 60);
    auto& popup = owner.AddComponent<Engine::UIPopupList>();
    popup.items = {"一", "二"};
    popup.SetValue("一");
    popup.SetFont(font);
    popup.SetFontSize(40);
    popup.SetPadding({10, 10});
    // Both sprites are white, so what reaches the screen is the colour set for the background or
    // the highlight.
    popup.SetAtlas(Atlas({{"back", {255, 255, 255, 255}}, {"mark", {255, 255, 255, 255}}}));
    popup.SetBackgroundSprite("back");
    popup.SetHighlightSprite("mark");
    popup.SetBackgroundColor(Color::Blue());
    popup.SetHighlightColor(Color::Red());
    popup.SetTextColor(Color::White());
    sdl.Step();
    // Taken before Show, so the red found here afterwards must come from the opened list.
    ExpectAt({120, 240}, {0, 0, 0}, "nothing under a closed popup");

    popup.Show();
    sdl.Step();
    // The rows span y 270 to 210 and 210 to 150, so 240 and 180 are their middles and 140 is below
    // the list. At x 120 the point is inside the 300-unit width and must be clear of the text.
    ExpectAt({120, 240}, {255, 0, 0}, "the chosen row, highlighted");
    ExpectAt({120, 180}, {0, 0, 255}, "the other row on the background");
    ExpectAt({120, 140}, {0, 0, 0}, "below the last row");
    // Blue and red have no green, so a bright green channel can come just from the white text.
    for (int i = 0; i < 2; ++i) EXPECT_GT(Brightest(popup.Row(i)->RootCorners()), 200) << "row " << i << "'s text";

    // Moves the highlight while the list stays open: both rows are still expected below.
    popup.Select(1, true);
    sdl.Step();
    ExpectAt({120, 240}, {0, 0, 255}, "the first row once the highlight left it");
    ExpectAt({120, 180}, {255, 0, 0}, "the second row highlighted");

    popup.CloseSelf();
    sdl.Step();
    ExpectAt({120, 180}, {0, 0, 0}, "the closed list is gone");
}

// A 400-unit grey track at y -200: blue fill up to three quarters, the green thumb at x 100.
TEST_F(UIWidgetsDrawTest, ASlidersFillAndThumbStandAtItsValue) {
    ASSERT_TRUE(sdl.Ready());
    auto& track = Plain("Track", {64, 64, 64, 255}, {0, -200, 0}, 400, 20);
    // The zero position is local, so fill and thumb start at the middle of the track.
    auto& fill = Plain("Fill", {0, 0, 255, 255}, {}, 400, 20, &track.GetSceneObject());
    // All three overlap at the thumb, so the depths decide what is seen: thumb over fill over
    // track.
    fill.SetDepth(1);
    auto& thumb = Plain("Thumb", {0, 255, 0, 255}, {}, 20, 40, &track.GetSceneObject());
    thumb.SetDepth(2);
    auto& slider = track.GetSceneObject().AddComponent<Engine::UISlider>();
    slider.SetForegroundWidget(&fill);
    slider.SetThumb(&thumb.GetSceneObject());
    // The track runs from x -200 to 200, so 0.75 puts the thumb at -200 + 300 = 100.
    slider.SetValue(0.75f);
    sdl.Step();
    ExpectAt({100, -200}, {0, 255, 0}, "the thumb");
    // The thumb reaches y -180 but the track stops at -190, so -185 shows that the thumb keeps its
    // full height.
    ExpectAt({100, -185}, {0, 255, 0}, "the thumb, above the track");
    ExpectAt({0, -200}, {0, 0, 255}, "the filled part");
    // The thumb covers x 90 to 110, so 150 is past both it and the fill.
    ExpectAt({150, -200}, {64, 64, 64}, "the track past the value");
    // Now the fill must end at -100, which turns x 0 from filled to bare track.
    slider.SetValue(0.25f);
    sdl.Step();
    ExpectAt({-100, -200}, {0, 255, 0}, "the thumb once moved back");
    ExpectAt({0, -200}, {64, 64, 64}, "the track no longer filled");
}

// The focus look brightens and saturates (hue kept); the disabled look is the grey of the picture tinted
// by "_ColorX"; "_Alpha" raises a see-through picture's alpha before its colour.
TEST_F(UIWidgetsDrawTest, SpritesTakeTheFocusAndDisabledLooks) {
    ASSERT_TRUE(sdl.Ready());
    struct LookCase {
        const char* what;
        std::function<std::shared_ptr<Material>()> material;  // null: none
        SDL_Color picture;
        Rgb want;
    };
    // Builds a fresh material per call, so the cases can differ in "_Alpha" without sharing one.
    const auto focus = [](float alpha) {
        auto m = std::make_shared<Material>("UI/Standard/ColorChange");
        m->SetFloat("_Alpha", alpha);
        m->SetFloat("_Sat", 1.1f);
        m->SetFloat("_Val", 1.2f);
        return m;
    };
    const auto disabled = [] {
        auto m = std::make_shared<Material>("UI/Standard/Color");
        m->SetFloat("_Alpha", 0);
        // 102 / 255 is 0.4, the factor that darkens the grey.
        m->SetColor("_ColorX", {102 / 255.0f, 102 / 255.0f, 102 / 255.0f, 1});
        return m;
    };
    // The see-through picture is grey, so saturation changes nothing and value takes 100 to 120.
    // Over black at alpha 128 / 255 that shows as 60; with 0.5 more the alpha reaches full and 120
    // shows.
    const std::vector<LookCase> cases = {
        {"plain", nullptr, {100, 150, 200, 255}, {100, 150, 200}},
        // Value 200 to 240, saturation 0.5 to 0.55: the lowest channel 240 * 0.45, the middle one halfway.
        {"focused", [&] { return focus(0); }, {100, 150, 200, 255}, {108, 174, 240}},
        // Brightness 0.299 of red, times 0.4.
        {"disabled", disabled, {255, 0, 0, 255}, {30, 30, 30}},
        {"half see-through", [&] { return focus(0); }, {100, 100, 100, 128}, {60, 60, 60}},
        {"half see-through, alpha raised", [&] { return focus(0.5f); }, {100, 100, 100, 128}, {120, 120, 120}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The middles stand at x -600, -300, 0, 300 and 600. At 200 wide the sprites leave gaps of
        // 100, so one frame can show all five cases without overlap.
        auto& sprite = Object(cases[i].what, {-600 + 300 * static_cast<float>(i), 0, 0}).AddComponent<Engine::UISprite>();
        sprite.SetAtlas(Atlas({{"only", cases[i].picture}}));
        sprite.SetSpriteName("only");
        sprite.SetDimensions(200, 200);
        // A case without a factory keeps the sprite's own look; calling an empty std::function
        // would throw.
        if (cases[i].material) sprite.SetMaterial(cases[i].material());
    }
    sdl.Step();
    for (size_t i = 0; i < cases.size(); ++i)
        ExpectAt({-600 + 300 * static_cast<float>(i), 0}, cases[i].want, cases[i].what);
}

}  // namespace
