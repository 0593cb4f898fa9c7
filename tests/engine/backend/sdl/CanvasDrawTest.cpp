// Canvas texts drawn in the window and read back: the text in its colour over its circle outline, above
// the widget UI, canvases in their sorting order, and nothing at all once the text's alpha is 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/SystemFonts.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasOutline.h"
#include "engine/ui/canvas/CanvasText.h"

namespace {

using Engine::Color;
using Engine::Vector2;

// What a stretch of the frame shows, counted by the channel that dominates each pixel.
struct Tally {
    int red = 0, green = 0, blue = 0, white = 0, lit = 0;
};

class CanvasDrawTest : public ::testing::Test {
protected:
    Engine::Canvas& MakeCanvas(const std::string& name, int order) {
        auto& canvas = sdl.runtime->GetWorld().CreateObject(name).AddComponent<Engine::Canvas>();
        canvas.SetSortingOrder(order);
        return canvas;
    }
    Engine::CanvasText& Word(Engine::Canvas& canvas, const Color& color) {
        Engine::SceneObject& o = sdl.runtime->GetWorld().CreateObject("Word", &canvas.GetTransform());
        o.GetTransform().SetLocalPosition({-200, 100, 0});
        auto& text = o.AddComponent<Engine::CanvasText>();
        text.SetFont(font);
        text.SetFontSize(120);
        text.SetSize({160, 160});
        text.SetAlignment(Engine::CanvasTextAlignment::MiddleCenter);
        text.SetText("田");
        text.SetColor(color);
        return text;
    }
    // The frame around the text's position (a 1920 x 1080 window: one unit a pixel, origin at the centre).
    Tally Around(Vector2 at, int reach) const {
        Tally t;
        const int cx = static_cast<int>(at.x) + 960, cy = static_cast<int>(at.y) + 540;
        for (int y = cy - reach; y <= cy + reach; ++y)
            for (int x = cx - reach; x <= cx + reach; ++x) {
                const SDL_Color p = sdl.Pixel(x, y);
                const int most = std::max({p.r, p.g, p.b});
                if (most < 48) continue;
                ++t.lit;
                if (std::min({p.r, p.g, p.b}) > 200) ++t.white;
                else if (p.r == most && p.g < p.r / 2 && p.b < p.r / 2) ++t.red;
                else if (p.g == most && p.r < p.g / 2 && p.b < p.g / 2) ++t.green;
                else if (p.b == most && p.r < p.b / 2 && p.g < p.b / 2) ++t.blue;
            }
        return t;
    }

    SdlTest::SdlRuntime sdl;
    std::shared_ptr<const Engine::Font> font = UITest::LoadSystemFont(UITest::kCjkFont);
};

TEST_F(CanvasDrawTest, TextOverItsOutlineShowsAndAlphaZeroDrawsNothing) {
    ASSERT_TRUE(sdl.Ready());
    ASSERT_TRUE(font) << UITest::kCjkFont << " is needed (scripts/deps.sh installs it)";
    Engine::Canvas& canvas = MakeCanvas("Canvas", 0);
    Engine::CanvasText& text = Word(canvas, Color::Red());
    auto& outline = text.GetSceneObject().AddComponent<Engine::CanvasOutline>();
    outline.SetEffectColor(Color::Green());
    outline.SetEffectDistance({5, 5});
    const Vector2 at{-200, 100};

    sdl.Step();
    const Tally outlined = Around(at, 90);
    EXPECT_GT(outlined.red, 1000) << "the text's strokes";
    EXPECT_GT(outlined.green, 500) << "the outline around them";
    EXPECT_EQ(Around({400, -300}, 40).lit, 0) << "nothing elsewhere";
    // The copies lie under the text: where the strokes of the character cross stays the text's colour.
    const Engine::DrawList& list = canvas.GetDrawList();
    ASSERT_EQ(list.glyphs.size(), 1u + Engine::CanvasOutline::kCopies);
    const Engine::DrawCorners& own = list.glyphs.back().corners;
    const Vector2 crossing = (own[0] + own[2]) * 0.5f;
    const SDL_Color middle = sdl.Pixel(static_cast<int>(crossing.x) + 960, static_cast<int>(crossing.y) + 540);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 40);

    outline.SetEnabled(false);
    sdl.Step();
    const Tally plain = Around(at, 90);
    EXPECT_EQ(plain.green, 0);
    EXPECT_GT(plain.red, 1000);

    outline.SetEnabled(true);
    text.SetAlpha(0);
    sdl.Step();
    EXPECT_EQ(Around(at, 90).lit, 0) << "alpha 0 hides text and outline";
}

TEST_F(CanvasDrawTest, CanvasesDrawAboveTheWidgetsInTheirSortingOrder) {
    ASSERT_TRUE(sdl.Ready());
    ASSERT_TRUE(font) << UITest::kCjkFont << " is needed (scripts/deps.sh installs it)";
    Engine::SceneObject& rootObject = sdl.runtime->GetWorld().CreateObject("UI Root");
    rootObject.AddComponent<Engine::UIRoot>();
    auto& cover = sdl.runtime->GetWorld().CreateObject("Cover", &rootObject.GetTransform()).AddComponent<Engine::UITexture>();
    cover.SetTexture(SdlTest::BandedPicture(sdl.folder, "white", {{255, 255, 255, 255}}, 4, 4));
    cover.SetDimensions(1920, 1080);
    // Found first but sorted last, so the red text covers the blue one.
    Word(MakeCanvas("Front", 2), Color::Red());
    Word(MakeCanvas("Back", 1), Color::Blue());

    sdl.Step();
    const Tally t = Around({-200, 100}, 90);
    EXPECT_GT(t.white, 1000) << "the widget behind";
    EXPECT_GT(t.red, 1000) << "the front canvas's text over the widget";
    EXPECT_EQ(t.blue, 0) << "the back canvas's text hidden under the front one";
}

}  // namespace
