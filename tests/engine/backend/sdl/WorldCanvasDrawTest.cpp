// Canvases in the world drawn in the window and read back: a raw image placed by its canvas's pose among
// the renderers by sorting order, a camera's picture shown the right way up, the cast-shadow look, and
// sorting groups that keep their renderers together.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/DrawOrder.h"
#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RawImage.h"
#include "support/ColouredSquare.h"

namespace {

using Engine::Color;

constexpr int kWidth = 640, kHeight = 360;
constexpr float kViewHalfHeight = 5;  // world units
// The layer that View's default mask leaves out, so an object put on it disappears from the main
// view while a camera with the mask 1 << kHidden still sees it.
constexpr int kHidden = 9;

// GoogleTest builds a new fixture for each test, so each starts with its own runtime and an empty
// slate of test objects. The helpers build cameras, squares and canvases in that one world; a test
// then steps the runtime to get them drawn and reads pixels back through At.
class WorldCanvasDrawTest : public ::testing::Test {
protected:
    Engine::World& World() { return sdl.runtime->GetWorld(); }
    // Orthographic, looking along z: a world unit is 36 pixels.
    Engine::Camera& View(int32_t mask = ~(1 << kHidden), float depth = 0) {
        Engine::SceneObject& o = World().CreateObject("View");
        // Set back from z 0, the plane where the tests place their squares and canvases, so that
        // they lie in front of the camera.
        o.GetTransform().SetLocalPosition({0, 0, -10});
        auto& camera = o.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(kViewHalfHeight);
        camera.SetCullingMask(mask);
        camera.SetDepth(depth);
        return camera;
    }
    // `half` is half the side: a square at x -2 with half 1 runs from -3 to -1. The order goes on
    // the renderer itself, and a sorting group above it may override how that order counts.
    Engine::SceneObject& Square(const std::string& name, float x, float y, float half, Color colour,
                                int order, Engine::Transform* parent = nullptr, int layer = 0) {
        Engine::SceneObject& o = EngineTest::AddColouredSquare(World(), name, {x, y, 0}, half, colour, layer);
        o.GetComponent<Engine::MeshRenderer>()->sortingOrder = order;
        if (parent) o.GetTransform().SetParent(parent, true);
        return o;
    }
    // A canvas in the world at `at`, `scale` world units a canvas unit, with one raw image of `size` units.
    Engine::RawImage& Image(Engine::Vector3 at, float scale, Engine::Vector2 size, int order) {
        Engine::SceneObject& o = World().CreateObject("Canvas");
        o.GetTransform().SetLocalPosition(at);
        // The canvas's scale alone turns canvas units into world units: an image of 200 units at
        // scale 0.01 is 2 units wide in the world.
        o.GetTransform().SetLocalScale(Engine::Vector3::One() * scale);
        auto& canvas = o.AddComponent<Engine::Canvas>();
        canvas.SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
        canvas.SetSortingOrder(order);
        // The image hangs below the canvas object, so it takes its pose from there, and a test
        // reaches the canvas through the image's parent.
        auto& image = World().CreateObject("Image", &o.GetTransform()).AddComponent<Engine::RawImage>();
        image.SetSize(size);
        return image;
    }
    // One colour in all texels, so a sample anywhere inside the image reads the same whatever the
    // filtering.
    static std::shared_ptr<Engine::Texture2D> Filled(int width, int height, Color colour) {
        auto texture = std::make_shared<Engine::Texture2D>(width, height);
        texture->SetPixels(std::vector<Color>(static_cast<size_t>(width * height), colour));
        texture->Apply();
        return texture;
    }
    // The point is taken on the plane z 0 and its pixel fraction is cut off. With the camera
    // centred, x 0.25 lands at 320 + 0.25 * 36 = 329. Samples should keep clear of edges, where a
    // pixel either way changes the colour.
    SDL_Color At(const Engine::Camera& view, float x, float y) const {
        const Engine::Vector3 p = view.WorldToScreenPoint({x, y, 0});
        return sdl.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Compares red, green and blue one by one and ignores alpha. The bytes are promoted to int
    // before subtracting, so a difference may be negative without wrapping round.
    static bool Near(SDL_Color got, int r, int g, int b, int slack = 6) {
        return std::abs(got.r - r) <= slack && std::abs(got.g - g) <= slack && std::abs(got.b - b) <= slack;
    }
    // std::to_string takes the bytes as ints, so a failure message reads as numbers like 255,0,0
    // and not as characters.
    static std::string Show(SDL_Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    SdlTest::SdlRuntime sdl{{kWidth, kHeight}};
};

// Red covers -2 to 2 both ways at order 0, blue covers x 0.5 to 2.5 and y -1 to 1 at order 10, and
// the green image goes between them at order 5. At (1.5, 0.5) all three overlap and blue must win;
// at (0.25, 0.5) blue has not begun yet, so green shows over red.
TEST_F(WorldCanvasDrawTest, ARawImageInTheWorldDrawsAtItsCanvasPoseBetweenRenderersByOrder) {
    ASSERT_TRUE(sdl.Ready());
    const Engine::Camera& view = View();
    Square("Low", 0, 0, 2, Color::Red(), 0);
    Square("High", 1.5f, 0, 1, Color::Blue(), 10);
    // 200 canvas units at 0.01: two world units, from (0, 0) to (2, 2).
    Engine::RawImage& image = Image({1, 1, 0}, 0.01f, {200, 200}, 5);
    // The pointer type is spelled out because SetTexture also accepts a render texture, as the
    // next test does.
    image.SetTexture(std::shared_ptr<const Engine::Texture2D>(Filled(2, 2, Color::Green())));
    sdl.Step(2);

    const struct {
        float x, y;
        int r, g, b;
        const char* what;
    } cases[] = {
        {0.25f, 0.5f, 0, 255, 0, "over the lower square"},
        {1.5f, 0.5f, 0, 0, 255, "under the higher one"},
        {0.5f, 1.5f, 0, 255, 0, "alone"},
        {-1, -1, 255, 0, 0, "outside the image"},
        {2.5f, 2.5f, 0, 0, 0, "beyond everything"},
    };
    for (const auto& c : cases) {
        const SDL_Color got = At(view, c.x, c.y);
        EXPECT_TRUE(Near(got, c.r, c.g, c.b)) << c.what << ": " << Show(got);
    }

    // The layer is set on the canvas's object and not on the image's, so this checks that the
    // canvas decides for what it holds. With the image gone the red square below shows again.
    image.GetTransform().Parent()->GetSceneObject().SetLayer(kHidden);
    sdl.Step(1);
    EXPECT_TRUE(Near(At(view, 0.25f, 0.5f), 255, 0, 0))
        << "a camera without the canvas's layer leaves it out";
}

// A second camera draws a marker only it can see into a texture, and the main view sees that
// texture through a canvas. The marker sits above the middle, so a flipped picture would show it
// at y -2 instead of 2.
TEST_F(WorldCanvasDrawTest, ARawImageShowsACamerasPictureTheRightWayUp) {
    ASSERT_TRUE(sdl.Ready());
    const Engine::Camera& view = View();
    // Depth -1 puts this camera ahead of the main view at 0, so its picture is drawn before the
    // view uses it.
    Engine::Camera& hidden = View(1 << kHidden, -1);
    // As large as the window, so the picture keeps the view's shape and a texel falls on a pixel.
    hidden.targetTexture = Engine::RenderTexture::GetTemporary(kWidth, kHeight);
    Square("Marker", 0, 2, 0.5f, Color::Yellow(), 0, nullptr, kHidden);
    // Exactly over the view, so the picture lands where the hidden camera saw it.
    const float scale = kViewHalfHeight * 2 / kHeight;
    Engine::RawImage& image = Image({0, 0, 0}, scale, {kWidth, kHeight}, 0);
    image.SetTexture(std::shared_ptr<const Engine::RenderTexture>(hidden.targetTexture));
    sdl.Step(2);

    EXPECT_TRUE(Near(At(view, 0, 2), 255, 255, 0)) << Show(At(view, 0, 2));
    EXPECT_TRUE(Near(At(view, 0, -2), 0, 0, 0)) << "not upside down: " << Show(At(view, 0, -2));
}

TEST_F(WorldCanvasDrawTest, TheCastShadowLookLaysAShapeOnTheGroundBelowItsFootOnly) {
    ASSERT_TRUE(sdl.Ready());
    const Engine::Camera& view = View();
    Square("Ground", 0, 0, 6, Color::White(), 0);
    // A picture over the whole view height, a world unit ten texels: clear but for a figure from
    // x -0.5 to 0.5 and y -1 to 3.
    constexpr int kSide = 100;
    // The image is 200 units at scale 0.05, so 10 world units over 100 texels.
    auto picture = std::make_shared<Engine::Texture2D>(kSide, kSide);
    std::vector<Color> pixels(kSide * kSide, Color{0, 0, 0, 0});
    // Row 0 is the bottom, at world y -5: row 40 is -5 + 4 = -1, the foot, and row 80 is 3, the
    // head. Columns 45 to 55 give x -0.5 to 0.5 in the same way.
    for (int y = 40; y < 80; ++y)
        for (int x = 45; x < 55; ++x) pixels[static_cast<size_t>(y * kSide + x)] = Color::Red();
    picture->SetPixels(pixels);
    picture->Apply();
    Engine::RawImage& image = Image({0, 0, 0}, 0.05f, {200, 200}, 1);
    image.SetTexture(std::shared_ptr<const Engine::Texture2D>(picture));
    // Black at alpha 0.4 is the shadow's tint. The figure's own red must not show up anywhere.
    image.SetColor({0, 0, 0, 0.4f});
    // The material picks the shadow look; without it the image would be drawn as a plain tinted
    // picture.
    image.material = std::make_shared<Engine::Material>("Zeph/Wind/transshape");
    sdl.Step(2);

    // The points circle the figure and its shadow. On the figure itself the ground must stay
    // white, which shows that the shadow is drawn without the shape that casts it.
    const struct {
        float x, y;
        bool shaded;
        const char* what;
    } cases[] = {
        {0, -1.2f, true, "just below the foot"},
        {0.3f, -1.5f, true, "further down, leaning right"},
        {0, 0, false, "on the figure"},
        {1, 1, false, "beside it"},
        {0, 3.5f, false, "above it"},
        {-0.9f, -1.5f, false, "left of the shadow"},
        {0.5f, -3.5f, false, "past the shadow's end"},
    };
    for (const auto& c : cases) {
        const SDL_Color got = At(view, c.x, c.y);
        // White ground under black at 0.4 keeps 0.6 of its light: 255 * 0.6 = 153.
        const int expected = c.shaded ? 153 : 255;
        EXPECT_TRUE(Near(got, expected, expected, expected, 8)) << c.what << ": " << Show(got);
    }
}

// Blue spans x -2 to 2 at order 50. Red overlaps it from -2 to -1 and green from 1 to 2, hence the
// samples at -1.5 and 1.5.
TEST_F(WorldCanvasDrawTest, ASortingGroupDrawsItsRenderersAsOneUnitAtItsOrder) {
    ASSERT_TRUE(sdl.Ready());
    const Engine::Camera& view = View();
    Square("Between", 0, 0, 2, Color::Blue(), 50);
    Engine::SceneObject& group = World().CreateObject("Group");
    Square("Low", -2, 0, 1, Color::Red(), 0, &group.GetTransform());
    Square("High", 2, 0, 1, Color::Green(), 100, &group.GetTransform());
    auto& sorting = group.AddComponent<Engine::SortingGroup>();

    // Ungrouped, red at 0 goes under blue and green at 100 goes over it. Grouped, both move with
    // the group's order: at 60 both cover blue, at 40 both are covered.
    const struct {
        bool grouped;
        int order;
        SDL_Color low, high;  // where each overlaps the square between
    } cases[] = {
        {false, 0, {0, 0, 255, 0}, {0, 255, 0, 0}},
        {true, 60, {255, 0, 0, 0}, {0, 255, 0, 0}},
        {true, 40, {0, 0, 255, 0}, {0, 0, 255, 0}},
    };
    for (const auto& c : cases) {
        // The same scene serves all cases, so each one sets both the switch and the order before
        // drawing.
        sorting.SetEnabled(c.grouped);
        sorting.sortingOrder = c.order;
        sdl.Step(1);
        const SDL_Color low = At(view, -1.5f, 0), high = At(view, 1.5f, 0);
        EXPECT_TRUE(Near(low, c.low.r, c.low.g, c.low.b)) << c.grouped << " " << c.order << ": " << Show(low);
        EXPECT_TRUE(Near(high, c.high.r, c.high.g, c.high.b))
            << c.grouped << " " << c.order << ": " << Show(high);
    }
}

// Outside the groups r1, r3, the outer group and r2 compete at 4, 5, 5 and 6. Inside the outer
// group g2 at -100 comes first, then the inner group at 0 with h1, then g1 at 100. Sorting by
// plain order would instead begin with g2 and end with h1.
TEST_F(WorldCanvasDrawTest, GroupsInsideGroupsAndTiesKeepEachUnitTogether) {
    ASSERT_TRUE(sdl.Ready());
    Engine::SceneObject& outer = World().CreateObject("Outer");
    outer.AddComponent<Engine::SortingGroup>().sortingOrder = 5;
    Engine::SceneObject& inner = World().CreateObject("Inner", &outer.GetTransform());
    inner.AddComponent<Engine::SortingGroup>().sortingOrder = 0;
    Engine::SceneObject& g1 = World().CreateObject("g1", &outer.GetTransform());
    Engine::SceneObject& g2 = World().CreateObject("g2", &outer.GetTransform());
    Engine::SceneObject& h1 = World().CreateObject("h1", &inner.GetTransform());
    Engine::SceneObject& r1 = World().CreateObject("r1");
    Engine::SceneObject& r2 = World().CreateObject("r2");
    Engine::SceneObject& r3 = World().CreateObject("r3");

    // r3 ties with the outer group and is found first; h1's own order counts only inside its group.
    const int layer = Engine::SortingLayers::Order("Default");  // the groups' layer too
    // The listing order matters: on the tie at 5, r3 goes before the outer group because its entry
    // comes before the group's first one.
    const std::vector<Engine::DrawOrder::Entry> entries{
        {&r3, layer, 5}, {&g1, layer, 100},  {&h1, layer, 1000},
        {&r1, layer, 4}, {&g2, layer, -100}, {&r2, layer, 6},
    };
    Engine::DrawOrder order;
    std::string drawn;
    // Sort gives back indexes into the entries, in drawing order.
    for (const uint32_t i : order.Sort(entries)) drawn += entries[i].object->Name() + " ";
    EXPECT_EQ(drawn, "r1 r3 g2 h1 g1 r2 ");
}

}  // namespace
