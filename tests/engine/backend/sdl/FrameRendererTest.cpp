// Frames drawn by the windowed backend and read back: the pixels the UI's own layout predicts, clipping,
// the fade on top, glyphs where the font's measurements put them, and everything else a frame carries:
// sorting layers, debug lines, widgets' materials and textures drawn in code.

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenFade.h"
#include "engine/render/ScreenWipe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TransitionImage.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/SystemFonts.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "support/ColouredSquare.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

struct PixelBox {
    int left, bottom, right, top;  // inclusive
};

class FrameRendererTest : public ::testing::Test {
protected:
    SceneObject& Object(const std::string& name, SceneObject& parent, Vector3 at = Vector3::Zero()) {
        SceneObject& o = sdl.runtime->GetWorld().CreateObject(name, &parent.GetTransform());
        o.GetTransform().SetLocalPosition(at);
        return o;
    }
    Engine::UIPanel& Panel(const std::string& name, int depth) {
        auto& panel = Object(name, *rootObject).AddComponent<Engine::UIPanel>();
        panel.SetDepth(depth);
        return panel;
    }
    Engine::UILabel& Label(SceneObject& parent, const std::string& text, int size, Vector3 at) {
        auto& label = Object("Label", parent, at).AddComponent<Engine::UILabel>();
        label.SetFont(font);
        label.SetFontSize(size);
        label.SetOverflow(Engine::UILabelOverflow::ResizeFreely);
        label.SetText(text);
        return label;
    }
    // The pixels a set of root-unit corners covers.
    PixelBox Box(const Engine::DrawCorners& corners) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Vector2 c : corners) {
            const Vector2 p = root->UIToScreen(c);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                static_cast<int>(std::lround(x1)) - 1, static_cast<int>(std::lround(y1)) - 1};
    }
    Vector2 Centre(const Engine::DrawCorners& c) const { return root->UIToScreen((c[0] + c[2]) * 0.5f); }
    void ExpectPixel(Vector2 at, Color expected, const std::string& what) const {
        const SDL_Color got = sdl.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        auto near = [](uint8_t channel, float want) { return std::abs(channel - want * 255.0f) <= 3.0f; };
        EXPECT_TRUE(near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b))
            << what << " at " << at.x << "," << at.y << ": got " << int(got.r) << "," << int(got.g) << ","
            << int(got.b) << " want " << expected.r * 255 << "," << expected.g * 255 << ","
            << expected.b * 255;
    }
    // The brightest red channel inside a box.
    int Brightest(const PixelBox& b) const {
        int most = 0;
        for (int y = b.bottom; y <= b.top; ++y)
            for (int x = b.left; x <= b.right; ++x) most = std::max<int>(most, sdl.Pixel(x, y).r);
        return most;
    }

    // Every glyph's ink fills its measured box, and there is no ink outside the boxes.
    void ExpectInkInTheMeasuredBoxes(size_t glyphs) const {
        const Engine::DrawList& list = root->GetDrawList();
        ASSERT_EQ(list.glyphs.size(), glyphs);
        constexpr int kSlack = 2;
        std::vector<PixelBox> boxes;
        for (const Engine::DrawGlyph& g : list.glyphs) boxes.push_back(Box(g.corners));
        // An ink pixel belongs to the nearest box: neighbouring glyphs come closer than the slack.
        auto distance = [](const PixelBox& b, int x, int y) {
            return std::max({b.left - x, x - b.right, b.bottom - y, y - b.top, 0});
        };
        auto owner = [&](int x, int y) {
            size_t best = boxes.size();
            int bestDistance = kSlack + 1;
            for (size_t i = 0; i < boxes.size(); ++i)
                if (const int d = distance(boxes[i], x, y); d < bestDistance) best = i, bestDistance = d;
            return best;
        };
        for (size_t i = 0; i < boxes.size(); ++i) {
            const PixelBox& b = boxes[i];
            PixelBox ink{1 << 20, 1 << 20, -1, -1};
            for (int y = b.bottom - kSlack; y <= b.top + kSlack; ++y)
                for (int x = b.left - kSlack; x <= b.right + kSlack; ++x)
                    if (sdl.Pixel(x, y).r > 96 && owner(x, y) == i)
                        ink = {std::min(ink.left, x), std::min(ink.bottom, y), std::max(ink.right, x),
                               std::max(ink.top, y)};
            const std::string what = "glyph U+" + std::to_string(static_cast<uint32_t>(list.glyphs[i].code));
            ASSERT_GE(ink.right, ink.left) << what << " shows no ink";
            EXPECT_NEAR(ink.left, b.left, kSlack) << what;
            EXPECT_NEAR(ink.right, b.right, kSlack) << what;
            EXPECT_NEAR(ink.bottom, b.bottom, kSlack) << what;
            EXPECT_NEAR(ink.top, b.top, kSlack) << what;
        }
        const Engine::Resolution size = sdl.platform->LastFrameSize();
        int stray = 0;
        for (int y = 0; y < size.height; y += 2)
            for (int x = 0; x < size.width; x += 2) {
                if (sdl.Pixel(x, y).r <= 96) continue;
                stray += owner(x, y) == boxes.size() ? 1 : 0;
            }
        EXPECT_EQ(stray, 0) << "ink outside every measured box";
    }

    SdlTest::SdlRuntime sdl;
    std::shared_ptr<const Engine::Font> font = UITest::LoadSystemFont(UITest::kCjkFont);
    SceneObject* rootObject = sdl.Ready() ? &sdl.runtime->GetWorld().CreateObject("UI Root") : nullptr;
    Engine::UIRoot* root = rootObject ? &rootObject->AddComponent<Engine::UIRoot>() : nullptr;
};

TEST_F(FrameRendererTest, PanelSpriteClippedLabelAndFadeShowTheColoursTheLayoutPredicts) {
    ASSERT_TRUE(sdl.Ready());
    ASSERT_TRUE(font) << UITest::kCjkFont << " is needed (scripts/deps.sh installs it)";
    const Color panelColour{40 / 255.0f, 80 / 255.0f, 160 / 255.0f};
    auto& background =
        Object("Background", Panel("Back", 0).GetSceneObject()).AddComponent<Engine::UITexture>();
    background.SetTexture(SdlTest::BandedPicture(sdl.folder, "panel", {{40, 80, 160, 255}}, 4, 4));
    background.SetDimensions(800, 400);
    background.SetColor({1, 1, 1, 0.5f});

    // The sprite is the right half of its atlas: a wrong rectangle shows red.
    auto atlasPicture =
        SdlTest::BandedPicture(sdl.folder, "atlas", {{255, 0, 0, 255}, {0, 255, 0, 255}}, 16, 16);
    auto atlas = std::make_shared<Engine::UIAtlas>(
        "atlas", std::const_pointer_cast<Engine::Texture>(atlasPicture),
        std::vector<Engine::UISpriteData>{{"red", 0, 0, 16, 16}, {"green", 16, 0, 16, 16}});
    auto& sprite =
        Object("Sprite", Panel("Sprites", 2).GetSceneObject(), {-600, 0, 0}).AddComponent<Engine::UISprite>();
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName("green");
    sprite.SetDimensions(200, 200);

    // The clip keeps the label's right part only; the label is clear of the panel, on the empty screen.
    Engine::UIPanel& clipped = Panel("Clipped", 3);
    clipped.SetClipping(Engine::UIClipping::SoftClip);
    clipped.SetClipRegion({500, 300, 200, 150});
    Label(clipped.GetSceneObject(), "中中中中中中", 60, {400, 300, 0});

    auto& fade = sdl.runtime->GetWorld().CreateObject("Fade").AddComponent<Engine::ScreenFade>();
    fade.cover.color = Color::White();
    fade.cover.duration = 1e9f;  // held where it is set
    fade.Cover();
    fade.SetAmount(0.25f);
    sdl.Step();

    const Engine::DrawList& list = root->GetDrawList();
    ASSERT_EQ(list.quads.size(), 2u);
    auto faded = [](Color c) { return c * 0.75f + Color::White() * 0.25f; };
    ExpectPixel(Centre(list.quads[0].corners), faded(panelColour * 0.5f), "the half-transparent panel");
    ExpectPixel(Centre(list.quads[1].corners), faded(Color::Green()), "the sprite");
    ExpectPixel({5, 5}, faded(Color::Black()), "the empty screen");

    const Engine::DrawPanel& clipPanel = list.panels.back();
    ASSERT_TRUE(clipPanel.clipped);
    const float clipLeft = root->UIToScreen({clipPanel.clip.x, 0}).x;
    const float clipRight = root->UIToScreen({clipPanel.clip.x + clipPanel.clip.width, 0}).x;
    int shown = 0, cut = 0;
    for (const Engine::DrawGlyph& g : list.glyphs) {
        const PixelBox b = Box(g.corners);
        const int brightest = Brightest(b);
        if (b.left >= clipLeft + 1 && b.right <= clipRight - 1) {
            ++shown;
            EXPECT_GT(brightest, 200) << "a glyph inside the clip is drawn";
        } else if (b.right < clipLeft || b.left > clipRight) {
            ++cut;
            EXPECT_LE(brightest, 64 + 3) << "a glyph outside the clip is not drawn";
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(cut, 0);
    // A call for each picture: the panel's, the atlas, the glyphs' page under the clip, the overlay.
    EXPECT_EQ(sdl.platform->LastFrameDrawCalls(), 4);
}

// Each look in a soft-clipped panel: whole inside the softness, fading across it, nothing outside.
TEST_F(FrameRendererTest, SoftClipsFadeEveryLookTowardsTheirEdges) {
    ASSERT_TRUE(sdl.Ready());
    struct ClipCase {
        const char* what;
        std::shared_ptr<Engine::Material> material;  // null: none
        Color inside;
    };
    auto changed = std::make_shared<Engine::Material>("UI/Standard/ColorChange");
    changed->SetFloat("_Sat", 0.5f);
    changed->SetFloat("_Val", 0.5f);
    const std::vector<ClipCase> cases = {
        {"plain", nullptr, Color::Red()},
        {"grey",
         std::make_shared<Engine::Material>("UI/Standard/Color"),
         {76 / 255.0f, 76 / 255.0f, 76 / 255.0f}},
        {"colour changed", changed, {128 / 255.0f, 64 / 255.0f, 64 / 255.0f}},
    };
    const auto red = SdlTest::BandedPicture(sdl.folder, "red", {{255, 0, 0, 255}}, 4, 4);
    constexpr float kSoftness = 40, kHalf = 100;
    auto centreOf = [](size_t i) { return Vector2{-500 + 500 * static_cast<float>(i), 0}; };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Vector2 at = centreOf(i);
        Engine::UIPanel& panel = Panel(cases[i].what, static_cast<int>(i));
        panel.SetClipping(Engine::UIClipping::SoftClip);
        panel.SetClipRegion({at.x, at.y, 2 * kHalf, 2 * kHalf});
        panel.SetClipSoftness({kSoftness, kSoftness});
        auto& widget =
            Object("Widget", panel.GetSceneObject(), {at.x, at.y, 0}).AddComponent<Engine::UITexture>();
        widget.SetTexture(red);
        widget.SetDimensions(4 * kHalf, 4 * kHalf);
        widget.SetMaterial(cases[i].material);
    }
    sdl.Step();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Vector2 at = centreOf(i);
        const std::string what = cases[i].what;
        ExpectPixel(root->UIToScreen(at), cases[i].inside, what + ", in the middle");
        // Pixels are shaded at their centres, a half pixel in from their left edge.
        const float edge = root->UIToScreen({at.x - kHalf, at.y}).x;
        const float pixel = std::floor(edge) + 20;
        const float pixelsPerUnit = root->UIToScreen({1, 0}).x - root->UIToScreen({0, 0}).x;
        const float fade = (pixel + 0.5f - edge) / (kSoftness * pixelsPerUnit);
        ExpectPixel({pixel, root->UIToScreen(at).y}, cases[i].inside * fade, what + ", across the softness");
        ExpectPixel({edge - 5, root->UIToScreen(at).y}, Color::Black(), what + ", outside the clip");
        ExpectPixel(root->UIToScreen({at.x, at.y + kHalf + 5}), Color::Black(), what + ", above the clip");
    }
}

// The screen is left uncleared only under a first picture that hides all of it: one seen through, or
// with a clear part, shows black under it, never an earlier frame.
TEST_F(FrameRendererTest, AFrameShowsNothingOfTheOneBeforeUnlessFullyCovered) {
    ASSERT_TRUE(sdl.Ready());
    auto& cover = Object("Cover", Panel("Cover", 0).GetSceneObject()).AddComponent<Engine::UITexture>();
    cover.SetTexture(SdlTest::BandedPicture(sdl.folder, "red", {{255, 0, 0, 255}}, 4, 4));
    cover.SetDimensions(2000, 1200);  // past the screen's 1920 × 1080 on every side
    sdl.Step(2);
    ExpectPixel({5, 5}, Color::Red(), "an opaque cover");
    ExpectPixel({1900, 1000}, Color::Red(), "an opaque cover, far corner");

    cover.SetColor({1, 1, 1, 0.5f});
    sdl.Step();
    ExpectPixel({960, 540}, Color::Red() * 0.5f, "a cover seen through");
    cover.SetColor(Color::White());
    sdl.Step(2);
    // The picture's right half is clear.
    cover.SetTexture(SdlTest::BandedPicture(sdl.folder, "half", {{0, 255, 0, 255}, {0, 255, 0, 0}}, 8, 8));
    sdl.Step();
    ExpectPixel({200, 540}, Color::Green(), "the cover's opaque half");
    ExpectPixel({1700, 540}, Color::Black(), "the cover's clear half");
}

// Each glyph's ink fills the box the layout measured for it, and nothing is drawn beside the boxes.
TEST_F(FrameRendererTest, ChineseAndLatinGlyphsLandWhereTheMeasurementPutsThem) {
    ASSERT_TRUE(sdl.Ready());
    ASSERT_TRUE(font) << UITest::kCjkFont << " is needed (scripts/deps.sh installs it)";
    Label(Panel("Text", 0).GetSceneObject(), "汉字Latin混排gy", 48, {-300, 100, 0});
    sdl.Step();

    ExpectInkInTheMeasuredBoxes(11);
}

// Text shrunk to fit and not kept crisp is rendered at the label's own size and scaled down into the
// same boxes.
TEST_F(FrameRendererTest, ShrunkTextNotKeptCrispFillsTheSameBoxes) {
    ASSERT_TRUE(sdl.Ready());
    ASSERT_TRUE(font) << UITest::kCjkFont << " is needed (scripts/deps.sh installs it)";
    auto& label = Label(Panel("Text", 0).GetSceneObject(), "汉字Latin混排gy", 96, {-300, 100, 0});
    label.SetOverflow(Engine::UILabelOverflow::ShrinkContent);
    label.SetDimensions(400, 60);
    label.SetKeepCrispWhenShrunk(false);
    sdl.Step();
    ASSERT_LT(label.FinalFontSize(), 96);
    ASSERT_EQ(root->GetDrawList().runs.at(0).fontSize, 96);
    ExpectInkInTheMeasuredBoxes(11);
}

// What a component draws in its debug-GUI pass comes last, over a fully covering fade.
TEST_F(FrameRendererTest, TheDebugGuiIsDrawnOverEverything) {
    struct Overlay final : Engine::Component {
        void OnDebugGui() override {
            ImGui::GetForegroundDrawList()->AddRectFilled({100, 100}, {300, 300}, IM_COL32(255, 0, 255, 255));
        }
    };
    ASSERT_TRUE(sdl.Ready());
    sdl.runtime->GetWorld().CreateObject("Debug").AddComponent<Overlay>();
    auto& fade = sdl.runtime->GetWorld().CreateObject("Fade").AddComponent<Engine::ScreenFade>();
    fade.cover.color = Color::White();
    fade.PrepareReveal();
    sdl.Step();
    // ImGui counts from the top-left corner.
    ExpectPixel({200, 1080 - 200}, Color::Magenta(), "the debug GUI's rectangle");
    ExpectPixel({500, 1080 - 200}, Color::White(), "the fade beside it");
}

// The world through an orthographic camera: 5 units up from the centre are 540 pixels.
TEST_F(FrameRendererTest, MeshesDrawThroughTheCameraThatSeesTheirLayer) {
    ASSERT_TRUE(sdl.Ready());
    auto& camera = sdl.runtime->GetWorld().CreateObject("Camera").AddComponent<Engine::Camera>();
    camera.GetTransform().SetLocalPosition({0, 0, -10});
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    camera.SetCullingMask(1 << 0);
    auto square = [&](const std::string& name, float x, int layer, Color colour) {
        EngineTest::AddColouredSquare(sdl.runtime->GetWorld(), name, {x, 0, 0}, 1, colour, layer);
    };
    square("Seen", -3, 0, Color::Red());
    square("OtherLayer", 3, 4, Color::Blue());
    sdl.Step();
    ExpectPixel({960 - 3 * 108, 540}, Color::Red(), "the square on the camera's layer");
    ExpectPixel({960 - 3 * 108 + 130, 540}, Color::Black(), "beside the square");
    ExpectPixel({960 + 3 * 108, 540}, Color::Black(), "the square on another layer");
}

// The mask's left half is black, its right half white: half way, only the left half is covered, and the
// overlay's pictures show over it.
TEST_F(FrameRendererTest, AWipeCoversWhereItsMaskIsNoLighterThanTheAmount) {
    ASSERT_TRUE(sdl.Ready());
    auto& wipe = sdl.runtime->GetWorld().CreateObject("Wipe").AddComponent<Engine::ScreenWipe>();
    wipe.cover.color = Color::Yellow();
    wipe.cover.texture =
        SdlTest::BandedPicture(sdl.folder, "mask", {{0, 0, 0, 255}, {255, 255, 255, 255}}, 8, 8);
    wipe.cover.duration = 1e9f;
    wipe.Cover();
    wipe.SetAmount(0.5f);
    // A plain picture on the overlay, centred on the screen over the wipe.
    auto& image = wipe.Overlay()->AddComponent<Engine::TransitionImage>();
    image.color = Color::Blue();
    image.size = {200, 100};
    sdl.Step();
    ExpectPixel({400, 540}, Color::Yellow(), "where the mask is dark");
    ExpectPixel({1500, 540}, Color::Black(), "where the mask is light");
    ExpectPixel({1040, 580}, Color::Blue(), "the overlay's picture");
    ExpectPixel({1080, 540}, Color::Black(), "beside the overlay's picture");
    wipe.SetAmount(1);
    sdl.Step();
    ExpectPixel({1500, 540}, Color::Yellow(), "everywhere once complete");
}

// One frame of the world and the UI: sprite pairs where the layer outranks the order, a debug line over a
// sprite, widgets in the looks their materials name, and a texture drawn in code with its bottom row first.
TEST_F(FrameRendererTest, LayersLinesMaterialsAndDrawnTexturesShowInTheFrame) {
    ASSERT_TRUE(sdl.Ready());
    Engine::World& world = sdl.runtime->GetWorld();
    auto& camera = world.CreateObject("Camera").AddComponent<Engine::Camera>();
    camera.GetTransform().SetLocalPosition({0, 0, -10});
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);  // 108 pixels a unit
    auto flat = [&](const char* name, SDL_Color c) {
        return SdlTest::BandedPicture(sdl.folder, name, {c}, 8, 8);
    };
    const auto red = flat("red", {255, 0, 0, 255}), blue = flat("blue", {0, 0, 255, 255}),
               green = flat("green", {0, 255, 0, 255});
    auto sprite = [&](std::shared_ptr<Engine::Texture> picture, Vector3 at, const char* layer, int order) {
        SceneObject& o = world.CreateObject(layer);
        o.GetTransform().SetLocalPosition(at);
        auto& r = o.AddComponent<Engine::SpriteRenderer>();
        r.sprite = std::move(picture);
        r.pixelsPerUnit = 8;  // one unit square
        r.sortingLayerName = layer;
        r.sortingOrder = order;
    };
    auto worldPixel = [](float x, float y) { return Vector2{960 + x * 108, 540 + y * 108}; };

    struct LayerCase {
        const char *over, *under;
        int overOrder, underOrder;
    };
    // The sprite underneath is made last and has the higher order: only its layer puts it below.
    const std::vector<LayerCase> layers = {
        {"LeadingRole1", "Role0", 0, 10},
        {"Default", "Background", -100, 100},
        {"Role0", "NoSuchLayer", -5, 0},  // an unknown layer counts as "Default"
    };
    for (size_t i = 0; i < layers.size(); ++i) {
        const float x = -6 + 3 * static_cast<float>(i);
        sprite(blue, {x + 0.25f, -3, 0}, layers[i].over, layers[i].overOrder);
        sprite(red, {x - 0.25f, -3, 0}, layers[i].under, layers[i].underOrder);
    }
    sprite(green, {0, 1, 0}, "ForeGround", 1000);
    sdl.runtime->GetDebugLines().Line({-8, 1, 0}, {8, 1, 0}, Color::Yellow());

    struct WidgetCase {
        const char* what;
        std::shared_ptr<Engine::Material> material;  // null: none
        Color want;
    };
    auto shader = [](const char* name) { return std::make_shared<Engine::Material>(name); };
    auto changed = shader("UI/Standard/ColorChange");
    changed->SetFloat("_Sat", 0.5f);
    changed->SetFloat("_Val", 0.5f);
    const Color grey{76 / 255.0f, 76 / 255.0f, 76 / 255.0f};
    // Two grey materials of their own look alike and share a draw call.
    const std::vector<WidgetCase> widgets = {
        {"a plain widget", nullptr, Color::Red()},
        {"a grey widget", shader("UI/Standard/Color"), grey},
        {"another grey widget", shader("UI/Standard/Color"), grey},
        {"a colour-changed widget", changed, {128 / 255.0f, 64 / 255.0f, 64 / 255.0f}},
    };
    auto widgetAt = [](size_t i) { return Vector3{-750 + 300 * static_cast<float>(i), 350, 0}; };
    for (size_t i = 0; i < widgets.size(); ++i) {
        auto& w = Object(widgets[i].what, *rootObject, widgetAt(i)).AddComponent<Engine::UITexture>();
        w.SetTexture(red);
        w.SetDimensions(200, 200);
        w.SetDepth(static_cast<int>(i));
        w.SetMaterial(widgets[i].material);
    }
    auto drawn = std::make_shared<Engine::Texture2D>(2, 2);
    const std::vector<Color> rows = {Color::Green(), Color::Green(), Color::Blue(), Color::Blue()};
    drawn->SetPixels(rows);
    drawn->Apply();
    auto& shown = Object("Drawn", *rootObject, widgetAt(widgets.size())).AddComponent<Engine::UITexture>();
    shown.SetTexture(std::shared_ptr<const Engine::Texture2D>(drawn));
    shown.SetDimensions(200, 200);
    shown.SetDepth(static_cast<int>(widgets.size()));
    sdl.Step();

    for (size_t i = 0; i < layers.size(); ++i) {
        const float x = -6 + 3 * static_cast<float>(i);
        const std::string what = std::string(layers[i].over) + " over " + layers[i].under;
        ExpectPixel(worldPixel(x, -3), Color::Blue(), what + ", where they overlap");
        ExpectPixel(worldPixel(x - 0.5f, -3), Color::Red(), what + ", the lower one beside it");
    }
    ExpectPixel(worldPixel(0, 1), Color::Yellow(), "the debug line over the sprite");
    ExpectPixel(worldPixel(0, 1.2f), Color::Green(), "the sprite beside the line");
    ExpectPixel(worldPixel(5, 1), Color::Yellow(), "the debug line on the empty world");
    ExpectPixel(worldPixel(5, 1) + Vector2{0, 4}, Color::Black(), "beside the line");
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Vector3 at = widgetAt(i);
        ExpectPixel(root->UIToScreen({at.x, at.y}), widgets[i].want, widgets[i].what);
    }
    const Vector3 at = widgetAt(widgets.size());
    ExpectPixel(root->UIToScreen({at.x, at.y - 50}), Color::Green(), "the drawn texture's bottom row");
    ExpectPixel(root->UIToScreen({at.x, at.y + 50}), Color::Blue(), "the drawn texture's top row");
    // A call a sprite, as no two drawn one after the other share a picture, and one for the line; then
    // the plain widget, both grey ones together, the colour-changed one and the drawn texture.
    EXPECT_EQ(sdl.platform->LastFrameDrawCalls(), 7 + 1 + 4);

    sdl.Step();
    ExpectPixel(worldPixel(5, 1), Color::Black(), "the debug line is gone the next frame");
    const std::vector<Color> cleared(4, Color::Red());
    drawn->SetPixels(cleared);
    drawn->Apply();
    sdl.Step();
    ExpectPixel(root->UIToScreen({at.x, at.y + 50}), Color::Red(), "the drawn texture once applied again");
}

}  // namespace
