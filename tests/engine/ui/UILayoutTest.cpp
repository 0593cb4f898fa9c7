/*
 * Steps a headless engine frame by frame and checks what a UI root makes of its tree: drawing
 * order, alpha, clipping, corners, anchors, grids, screen fitting and panels standing in the
 * world. The tests build objects through Picture, Panel and Sign, run a frame, then read the
 * root's draw list or the widgets' transforms. Drawn runs that frame itself and flattens the draw
 * list into a string, so an order can be compared in one line. Changes must come before the step
 * that is to show them. The parameterised suites run one body over a table of expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Camera.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::UIPanel;
using Engine::UITexture;
using Engine::UIWidget;
using Engine::Vector2;
using Engine::Vector3;

// Helpers shared by the tests below. The derived fixtures add either a parameter table or a camera
// and panels in the world.
class UILayoutTest : public UITest::UIFixture {
protected:
    // A textured widget whose texture is named after it, so the draw list says which widget a quad is.
    UITexture& Picture(const std::string& name, SceneObject* parent, int depth, Vector3 at = Vector3::Zero()) {
        // The texture has a size of 8 x 8 but an empty pixel buffer, which is enough because the
        // tests read its path and never its pixels.
        auto& t = Add<UITexture>(name, parent);
        t.SetTexture(std::make_shared<Engine::Texture>(name, std::vector<uint8_t>{}, 8, 8));
        t.SetDepth(depth);
        t.GetTransform().SetLocalPosition(at);
        return t;
    }
    // Without a parent the panel goes directly under the root's object. The address is taken of
    // the transform that the whole conditional yields, not of the parent pointer.
    UIPanel& Panel(const std::string& name, int depth, SceneObject* parent = nullptr) {
        auto& p = engine.GetWorld().CreateObject(name, &(parent ? parent : &rootObject)->GetTransform()).AddComponent<UIPanel>();
        p.SetDepth(depth);
        return p;
    }
    // The pictures in drawing order, panels separated by '|'.
    std::string Drawn() {
        // Each call advances the engine by a frame, so a change made just before the call is
        // already in the string.
        engine.Step();
        const Engine::DrawList& list = root.GetDrawList();
        std::string out;
        for (const auto& panel : list.panels) {
            // The bar goes in only once something has been written, so the string never starts
            // with one. A panel without quads that comes after others would still leave its bar.
            if (!out.empty()) out += '|';
            for (uint32_t i = 0; i < panel.itemCount; ++i) {
                // A panel owns the stretch of items from firstItem on, itemCount long, and each
                // item points by index into the list for its kind. Only a quad's index may be used
                // on quads, so glyph runs are passed over.
                const auto& item = list.items[panel.firstItem + i];
                // The path is the name Picture gave the texture, so a quad read here must have a
                // texture.
                if (item.kind == Engine::DrawItem::Kind::Quad) out += list.quads[item.index].texture->Path();
            }
        }
        return out;
    }
};

TEST_F(UILayoutTest, PanelsDrawByDepthAndWidgetsByDepthInsideTheirPanel) {
    // The panel that must draw last is made first, and b3 is made before b1, so creation order
    // alone cannot give the expected string.
    UIPanel& front = Panel("Front", 20);
    UIPanel& back = Panel("Back", 10);
    Picture("f", &front.GetSceneObject(), 0);
    Picture("b3", &back.GetSceneObject(), 3);
    Picture("b1", &back.GetSceneObject(), 1);
    Picture("b2", &back.GetSceneObject(), 1);  // equal depths keep their order in the tree
    Picture("r", nullptr, 99);                 // no panel: the root's own layer, depth 0
    EXPECT_EQ(Drawn(), "r|b1b2b3|f");
    // Depth 30 now exceeds Front's 20, and the whole panel moves with its inner order intact. The
    // picture r stays first despite its depth of 99, because widget depths are not compared across
    // panels.
    back.SetDepth(30);
    EXPECT_EQ(Drawn(), "r|f|b1b2b3");
}

TEST_F(UILayoutTest, AWidgetBelongsToTheNearestPanelAboveIt) {
    UIPanel& outer = Panel("Outer", 1);
    UIPanel& inner = Panel("Inner", 5, &outer.GetSceneObject());
    // Group has no panel of its own, so the search from the picture passes through it and stops at
    // Inner, never reaching Outer.
    SceneObject& group = engine.GetWorld().CreateObject("Group", &inner.GetTransform());
    Picture("deep", &group, 0);
    Picture("o", &outer.GetSceneObject(), 0);
    // Both pictures have depth 0 and the deep one was made first, so the order comes from the
    // panel depths, 1 before 5.
    EXPECT_EQ(Drawn(), "o|deep");
}

TEST_F(UILayoutTest, AlphaMultipliesDownThePanelsAndIntoTheWidget) {
    UIPanel& outer = Panel("Outer", 1);
    outer.SetAlpha(0.5f);
    UIPanel& inner = Panel("Inner", 2, &outer.GetSceneObject());
    inner.SetAlpha(0.5f);
    UITexture& picture = Picture("p", &inner.GetSceneObject(), 0);
    // The alphas multiply to 0.5 * 0.5 * 0.8 = 0.2. Green stays at 0.5, which shows that the
    // panels' alpha does not darken the colour.
    picture.SetColor({1, 0.5f, 1, 0.8f});
    engine.Step();
    ASSERT_EQ(root.GetDrawList().quads.size(), 1u);
    EXPECT_FLOAT_EQ(root.GetDrawList().quads[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(root.GetDrawList().quads[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(picture.FinalAlpha(), 0.2f);
    EXPECT_EQ(picture.LastPanel(), &inner);
    // One zero at the top makes the whole product zero, and the quad is left out of the list
    // instead of being drawn transparent.
    outer.SetAlpha(0);
    EXPECT_EQ(Drawn(), "") << "nothing invisible is drawn";
}

TEST_F(UILayoutTest, ClippingPanelsCutTheirWidgetsAndNestedClipsIntersect) {
    UIPanel& outer = Panel("Outer", 1);
    outer.SetClipping(Engine::UIClipping::SoftClip);
    // The region is a centre and a size in the panel's own space. With the panel at x 100 it
    // covers 0 to 200 across and -50 to 50 up, and the draw list gives it as a lower left corner
    // and a size.
    outer.SetClipRegion({0, 0, 200, 100});
    outer.SetClipSoftness({3, 4});
    outer.GetTransform().SetLocalPosition({100, 0, 0});
    UIPanel& inner = Panel("Inner", 2, &outer.GetSceneObject());
    inner.SetClipping(Engine::UIClipping::SoftClip);
    // Centred 100 to the right of a panel that already stands at x 100, this region covers 100 to
    // 300 in root units.
    inner.SetClipRegion({100, 0, 200, 200});
    Picture("in", &outer.GetSceneObject(), 0, {50, 0, 0});
    // At x 600 in the root this picture lies far beyond the clip's right edge at 200, so it makes
    // no item at all.
    Picture("out", &outer.GetSceneObject(), 0, {500, 0, 0});
    // At x 160 in the root it lies inside the 100 to 200 that both regions share.
    Picture("innerIn", &inner.GetSceneObject(), 0, {60, 0, 0});
    EXPECT_EQ(Drawn(), "in|innerIn");
    const auto& panels = root.GetDrawList().panels;
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_TRUE(panels[0].clipped);
    EXPECT_FLOAT_EQ(panels[0].clip.x, 0);
    EXPECT_FLOAT_EQ(panels[0].clip.y, -50);
    EXPECT_FLOAT_EQ(panels[0].clip.width, 200);
    EXPECT_FLOAT_EQ(panels[0].softness.y, 4);
    // The inner region (100..300 across) cut by the outer (0..200).
    EXPECT_FLOAT_EQ(panels[1].clip.x, 100);
    EXPECT_FLOAT_EQ(panels[1].clip.width, 100);
    // Inner asks for a height of 200, but Outer lets through 100.
    EXPECT_FLOAT_EQ(panels[1].clip.height, 100);
}

TEST_F(UILayoutTest, InactiveObjectsAndDisabledWidgetsAreNotDrawn) {
    UITexture& off = Picture("off", nullptr, 0);
    UITexture& disabled = Picture("disabled", nullptr, 0);
    UITexture& child = Picture("child", &off.GetSceneObject(), 0);
    Picture("on", nullptr, 0);
    // Switching off the object takes its child along, although the child itself was left active
    // and enabled.
    off.GetSceneObject().SetActive(false);
    disabled.SetEnabled(false);
    EXPECT_EQ(Drawn(), "on");
    off.GetSceneObject().SetActive(true);
    // At equal depths a parent comes before its child and the child before the next sibling. The
    // picture named disabled stays away because its component was not enabled again.
    EXPECT_EQ(Drawn(), "offchildon");
    (void)child;
}

TEST_F(UILayoutTest, CornersFollowThePivotAndTheTransformsAbove) {
    SceneObject& group = engine.GetWorld().CreateObject("Group", &rootObject.GetTransform());
    group.GetTransform().SetLocalPosition({100, 0, 0});
    group.GetTransform().SetLocalScale({2, 2, 1});
    group.GetTransform().SetLocalEulerAngles({0, 0, 90});
    UITexture& picture = Picture("p", &group, 0, {10, 0, 0});
    picture.SetDimensions(40, 20);
    picture.SetPivot(Engine::UIPivot::BottomLeft);
    engine.Step();
    // The corners run bottom left, top left, top right, bottom right. The top right one starts at
    // (50, 20) in the group, becomes (100, 40) at twice the size, (-40, 100) after the quarter
    // turn and (60, 100) once the group's offset is added.
    const auto& c = picture.RootCorners();
    // Turned a quarter to the left around the group, twice the size: x runs up, y runs left.
    const Vector2 expected[4] = {{100, 20}, {60, 20}, {60, 100}, {100, 100}};
    // The turn goes through floating point trigonometry, so the corners are compared within a
    // tolerance.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(c[i].y, expected[i].y, 1e-3) << i;
    }
    // Here the comparison is exact, since the quad must carry the very corners the widget reports.
    EXPECT_EQ(root.GetDrawList().quads[0].corners[2], c[2]);
}

TEST_F(UILayoutTest, AnchorsHoldSidesToTheirTargets) {
    UIWidget& frame = Add<UIWidget>("Frame");
    frame.SetDimensions(400, 200);
    frame.GetTransform().SetLocalPosition({100, 50, 0});
    UIWidget& fill = Add<UIWidget>("Fill", &frame.GetSceneObject());
    // An anchor names a target, a fraction across it and an offset in units. The left side sits 10
    // inside the frame's left edge and the right side 10 inside its right edge, leaving 400 - 20 =
    // 380. Upwards it is 200 - 40 = 160.
    fill.leftAnchor = {&frame.GetSceneObject(), 0, 10};
    fill.rightAnchor = {&frame.GetSceneObject(), 1, -10};
    fill.bottomAnchor = {&frame.GetSceneObject(), 0, 20};
    fill.topAnchor = {&frame.GetSceneObject(), 1, -20};
    UIWidget& screen = Add<UIWidget>("Screen");
    // Fraction 0 is the left or bottom edge and 1 the right or top, so one value serves two sides
    // and the widget covers the root's 1920 x 1080.
    screen.leftAnchor = screen.bottomAnchor = {&rootObject, 0, 0};
    screen.rightAnchor = screen.topAnchor = {&rootObject, 1, 0};
    UIWidget& tag = Add<UIWidget>("Tag");
    tag.SetDimensions(50, 30);
    // With the pivot on the left side, the local x read below is the anchored side itself.
    tag.SetPivot(Engine::UIPivot::Left);
    tag.leftAnchor = {&frame.GetSceneObject(), 1, 5};  // one side: the size stays
    engine.Step();
    EXPECT_EQ(fill.Width(), 380);
    EXPECT_EQ(fill.Height(), 160);
    EXPECT_EQ(fill.GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(screen.Width(), 1920);
    EXPECT_EQ(screen.Height(), 1080);
    EXPECT_EQ(screen.GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(tag.Width(), 50);
    // The frame's right edge is at 100 + 400 / 2 = 300, and the offset adds 5.
    EXPECT_FLOAT_EQ(tag.GetTransform().LocalPosition().x, 305);
    // Moving the target moves what is held to it.
    frame.GetTransform().SetLocalPosition({0, 0, 0});
    engine.Step(2);
    // With the frame centred on 0 its right edge is at 200, which again gives 5 more.
    EXPECT_FLOAT_EQ(tag.GetTransform().LocalPosition().x, 205);
}

// One grid setting and the cell positions it must give. A maxPerLine of 0 sets no limit, so the
// children stay in one line.
struct GridCase {
    Engine::UIGridArrangement arrangement;
    int maxPerLine;
    Engine::UIPivot pivot;
    std::vector<Vector2> cells;  // of five children, cells 100 x 50
};

// Joins the fixture's helpers with GetParam, so the table needs no second setup.
class GridCases : public UILayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridCases, ChildrenTakeCellsInOrder) {
    auto& grid = engine.GetWorld().CreateObject("Grid", &rootObject.GetTransform()).AddComponent<Engine::UIGrid>();
    grid.SetArrangement(GetParam().arrangement);
    grid.SetMaxPerLine(GetParam().maxPerLine);
    grid.SetPivot(GetParam().pivot);
    grid.SetCellSize(100, 50);
    std::vector<UIWidget*> cells;
    // Six children are made and the third is switched off, which leaves the five that the table
    // describes.
    for (int i = 0; i < 6; ++i) cells.push_back(&Add<UIWidget>("c" + std::to_string(i), &grid.GetSceneObject()));
    cells[2]->GetSceneObject().SetActive(false);  // takes no cell
    // The inactive child leaves the vector too, so that index i means the same cell here and in
    // the table. The table must hold five positions, or the loop below reads past its end.
    cells.erase(cells.begin() + 2);
    engine.Step();
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->GetTransform().LocalPosition().XY(), GetParam().cells[i]) << "cell " << i;
}

// The pivot shifts the whole block, not the order inside it. Three columns and two rows span 200
// by 50 between the outermost positions, so Center starts at (-100, 25) and BottomRight at (-200,
// 50), ending its full row at x 0. Vertical with 2 per line fills downwards first, so the third
// child opens a new column at x 100.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridCases,
    ::testing::Values(GridCase{Engine::UIGridArrangement::Horizontal, 0, Engine::UIPivot::TopLeft, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
                      GridCase{Engine::UIGridArrangement::Horizontal, 2, Engine::UIPivot::TopLeft, {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
                      GridCase{Engine::UIGridArrangement::Vertical, 2, Engine::UIPivot::TopLeft, {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
                      GridCase{Engine::UIGridArrangement::Horizontal, 3, Engine::UIPivot::Center, {{-100, 25}, {0, 25}, {100, 25}, {-100, -25}, {0, -25}}},
                      GridCase{Engine::UIGridArrangement::Horizontal, 3, Engine::UIPivot::BottomRight, {{-200, 50}, {-100, 50}, {0, 50}, {-200, 0}, {-100, 0}}}));

TEST_F(UILayoutTest, AGridLaysOutAgainWhenItsChildrenChange) {
    auto& grid = engine.GetWorld().CreateObject("Grid", &rootObject.GetTransform()).AddComponent<Engine::UIGrid>();
    grid.SetCellSize(10, 10);
    UIWidget& first = Add<UIWidget>("a", &grid.GetSceneObject());
    UIWidget& second = Add<UIWidget>("b", &grid.GetSceneObject());
    engine.Step();
    EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().x, 10);
    // Reordering the siblings is the only change made. The grid is not told of it, and the next
    // step must still swap the two positions.
    first.GetTransform().SetAsLastSibling();
    engine.Step();
    EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(first.GetTransform().LocalPosition().x, 10);
}

// The scale is the smaller of width / 1920 and height / 1080, and the size is the screen divided
// by it. At 1440 x 1080 the ratios are 0.75 and 1, so 0.75 wins and the root measures 1920 x 1440.
struct ScreenCase {
    int width, height;
    float pixelsPerUnit;
    Vector2 size;
};

class ScreenCases : public UILayoutTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenCases, TheReferenceScreenFitsWhole) {
    const ScreenCase& c = GetParam();
    // The size is set before the step, and the root's scale and size are read after it.
    engine.Platform().SetScreenSize({c.width, c.height});
    engine.Step();
    EXPECT_FLOAT_EQ(root.PixelsPerUnit(), c.pixelsPerUnit);
    EXPECT_EQ(root.Size(), c.size);
    EXPECT_EQ(root.GetDrawList().size, c.size);
    // Screen points count from a corner and UI points from the middle. On the 1440 x 1080 screen,
    // pixel (0, 0) is therefore (-960, -720) in the UI.
    EXPECT_EQ(root.ScreenToUI({0, 0}), c.size * -0.5f);
    EXPECT_EQ(root.ScreenToUI({float(c.width), float(c.height)}), c.size * 0.5f);
    EXPECT_EQ(root.UIToScreen({0, 0}), Vector2(c.width / 2.0f, c.height / 2.0f));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCases,
                         ::testing::Values(ScreenCase{1920, 1080, 1, {1920, 1080}}, ScreenCase{3840, 2160, 2, {1920, 1080}},
                                           ScreenCase{1440, 1080, 0.75f, {1920, 1440}}, ScreenCase{2560, 1080, 1, {2560, 1080}}));

}  // namespace

// Headless, the draw list is where a widget's look can be seen: every item a widget draws, quads and
// glyph runs alike, carries its material with the parameters set on it.
TEST_F(UILayoutTest, EveryItemCarriesItsWidgetsMaterial) {
    auto disabled = std::make_shared<Engine::Material>("UI/Standard/Color");
    disabled->SetFloat("_Alpha", 0);
    disabled->SetColor("_ColorX", {0.4f, 0.4f, 0.4f, 1});
    auto focus = std::make_shared<Engine::Material>("UI/Standard/ColorChange");
    focus->SetFloat("_Sat", 1.1f);
    Picture("plain", nullptr, 0);
    // Depths 0, 1 and 2 fix the order of the items, and the indices below rely on it.
    Picture("grey", nullptr, 1).SetMaterial(disabled);
    auto& label = Add<Engine::UILabel>("Label");
    label.SetFont(UITest::SystemFont(UITest::kCjkFont));
    // The markup underlines the single character, so the label draws two items of different kinds,
    // both of which must carry the material.
    label.SetText("[u]下[/u]");
    label.SetDepth(2);
    label.SetMaterial(focus);
    engine.Step();
    const Engine::DrawList& list = root.GetDrawList();
    ASSERT_EQ(list.items.size(), 4u) << "two pictures, the glyph run and the underline";
    // A widget that was given no material passes on a null pointer, so whoever reads the items has
    // to allow for it.
    EXPECT_EQ(list.items[0].material, nullptr);
    EXPECT_EQ(list.items[1].material, disabled);
    EXPECT_EQ(list.items[1].material->GetColor("_ColorX"), Engine::Color(0.4f, 0.4f, 0.4f, 1));
    for (size_t i = 2; i < 4; ++i) EXPECT_EQ(list.items[i].material, focus) << i;
    EXPECT_FLOAT_EQ(list.items[2].material->GetFloat("_Sat"), 1.1f);
}

namespace {

// Panels in the scene, outside the UI root: a sign over a scene object seen by the main camera, 10 units
// behind the world's origin looking along +z, on the fixture's 1920 x 1080 screen.
class WorldPanelTest : public UILayoutTest {
protected:
    // The camera members are already built when this body runs. The tag is what makes this the
    // main camera, and the size of 5 is half the view's height, used once a test turns the
    // orthographic view on.
    WorldPanelTest() {
        eye.SetTag(Engine::Camera::kMainCameraTag);
        eye.GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographicSize(5);
    }
    // A panel on a scene object, scaled as icons over the map are.
    UIPanel& Sign(const std::string& name, Vector3 at, int depth = 0) {
        // No parent is given, so the object stands in the scene and not in the root's tree.
        SceneObject& object = engine.GetWorld().CreateObject(name);
        object.GetTransform().SetLocalPosition(at);
        object.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
        auto& panel = object.AddComponent<UIPanel>();
        panel.SetDepth(depth);
        return panel;
    }

    // The eye must stay declared before the camera, because members are initialised in that order
    // and the camera is added to the eye.
    SceneObject& eye = engine.GetWorld().CreateObject("Main Camera");
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
};

struct ProjectionCase {
    bool orthographic;
    Vector2 expected;  // root units
};

class ProjectionCases : public WorldPanelTest, public ::testing::WithParamInterface<ProjectionCase> {};

// The name 5 units above the sign in its own space stands 1.5 world units above it: at (2, 2.5) in the
// world, 10 units in front of the camera.
TEST_P(ProjectionCases, AWorldWidgetStandsUprightAtItsObjectsScreenPoint) {
    camera.SetOrthographic(GetParam().orthographic);
    UIPanel& sign = Sign("Sign", {2, 1, 0});
    UITexture& name = Picture("name", &sign.GetSceneObject(), 0, {0, 5, 0});
    name.SetDimensions(100, 40);
    // The tilt of 30 degrees and the sign's scale of 0.3 would both change the box if they reached
    // the picture, and the size checks below exclude that.
    name.GetTransform().SetLocalEulerAngles({0, 0, 30});
    EXPECT_EQ(Drawn(), "name");
    const Rect box = Engine::BoundsOf(name.RootCorners());
    EXPECT_NEAR(box.x + box.width / 2, GetParam().expected.x, 0.05f);
    EXPECT_NEAR(box.y + box.height / 2, GetParam().expected.y, 0.05f);
    EXPECT_NEAR(box.width, 100, 1e-3) << "at the root's scale, not the sign's, and not turned";
    EXPECT_NEAR(box.height, 40, 1e-3);

    // It follows its object.
    sign.GetTransform().SetLocalPosition({0, -1, 0});
    engine.Step();
    const Rect moved = Engine::BoundsOf(name.RootCorners());
    EXPECT_NEAR(moved.x + moved.width / 2, 0, 0.05f);
    // The name now stands at -1 + 1.5 = 0.5 in the world, a fifth of the earlier 2.5, so its
    // height on the screen is a fifth as well.
    EXPECT_NEAR(moved.y + moved.height / 2, GetParam().expected.y * 0.5f / 2.5f, 0.05f);
}

// Half the view's height 10 units away: 10 tan 30 degrees in perspective, the orthographic size otherwise.
const float kPerspectiveHalf = 10 * std::tan(30 * 3.14159265f / 180);
// A world offset is divided by half the view and multiplied by half the root, 960 or 540. The
// orthographic case gives 2 / 8.889 * 960 = 216 across and 2.5 / 5 * 540 = 270 up.
INSTANTIATE_TEST_SUITE_P(
    Cameras, ProjectionCases,
    ::testing::Values(ProjectionCase{false, {2 / (kPerspectiveHalf * 16 / 9) * 960, 2.5f / kPerspectiveHalf * 540}},
                      ProjectionCase{true, {2 / (5.0f * 16 / 9) * 960, 2.5f / 5 * 540}}));

TEST_F(WorldPanelTest, WorldPanelsDrawOnceUnderTheRootsPanelsAndNothingBehindTheCamera) {
    UIPanel& screen = Panel("Screen", 10);
    Picture("s", &screen.GetSceneObject(), 0);
    // Depth 50 is above the screen panel's 10, yet this panel must draw below it: depth orders
    // world panels among themselves.
    UIPanel& front = Sign("Front", {0, 0, 0}, 50);
    Picture("f", &front.GetSceneObject(), 0);
    // Inner hangs under another world panel, so it could be found both by itself and through
    // Front. The expected string allows it once.
    UIPanel& inner = engine.GetWorld().CreateObject("Inner", &front.GetTransform()).AddComponent<UIPanel>();
    Picture("i", &inner.GetSceneObject(), 0);
    // The camera stands at z -10 and looks along +z, so z -20 is 10 units behind it.
    Picture("b", &Sign("Behind", {0, 0, -20}).GetSceneObject(), 0);
    // Without a panel a widget in the scene belongs to nothing that draws.
    SceneObject& loose = engine.GetWorld().CreateObject("Loose");
    Picture("l", &loose, 0);
    // A second root draws its own tree only.
    SceneObject& otherObject = engine.GetWorld().CreateObject("Other Root");
    auto& other = otherObject.AddComponent<Engine::UIRoot>();

    EXPECT_EQ(Drawn(), "i|f|s");
    EXPECT_TRUE(other.GetDrawList().panels.empty());

    camera.SetEnabled(false);
    EXPECT_EQ(Drawn(), "s") << "no main camera, no place in the picture";
}

// The root keeps the world panels it found until the scene changes: each kind of change shows in the
// next frame.
TEST_F(WorldPanelTest, TheWorldPanelsFollowEachChangeOfTheScene) {
    UIPanel& a = Sign("A", {0, 0, 0});
    Picture("a", &a.GetSceneObject(), 0);
    EXPECT_EQ(Drawn(), "a");
    UIPanel& b = Sign("B", {1, 0, 0});
    Picture("b", &b.GetSceneObject(), 0);
    EXPECT_EQ(Drawn(), "a|b") << "a new sign";
    b.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Drawn(), "b|a") << "equal depths draw in the scene's order";
    b.GetSceneObject().SetActive(false);
    EXPECT_EQ(Drawn(), "a") << "switched off";
    b.GetSceneObject().SetActive(true);
    a.SetEnabled(false);
    EXPECT_EQ(Drawn(), "b") << "its panel disabled";
    a.SetEnabled(true);
    a.GetTransform().SetParent(&rootObject.GetTransform());
    EXPECT_EQ(Drawn(), "b|a") << "moved into the root's tree, it draws over the scene";
    // The references to B are dead after this line, so the last check touches A alone.
    engine.GetWorld().DestroyImmediate(b.GetSceneObject());
    EXPECT_EQ(Drawn(), "a") << "destroyed";
}

TEST_F(WorldPanelTest, AWorldLabelPrintsItsTextAtItsObject) {
    camera.SetOrthographic(true);
    UIPanel& sign = Sign("Sign", {-4, 0, 0});
    auto& label = Add<Engine::UILabel>("name", &sign.GetSceneObject());
    label.SetFont(UITest::SystemFont(UITest::kCjkFont));
    label.SetText("书店");
    label.SetFontSize(28);
    label.SetDimensions(240, 40);
    engine.Step();
    const Engine::DrawList& list = root.GetDrawList();
    ASSERT_EQ(list.runs.size(), 1u);
    ASSERT_EQ(list.glyphs.size(), 2u);
    Rect ink = Engine::BoundsOf(list.glyphs[0].corners);
    const Rect second = Engine::BoundsOf(list.glyphs[1].corners);
    // The two glyphs stand side by side, so the joined box runs from the first one's left edge to
    // the second one's right edge.
    ink = {ink.x, ink.y, second.XMax() - ink.x, std::max(ink.YMax(), second.YMax()) - ink.y};
    // -4 / 8.889 * 960 puts the centre at -432, with 3 units left for the glyphs' uneven margins.
    EXPECT_NEAR(ink.x + ink.width / 2, -4 / (5.0f * 16 / 9) * 960, 3) << "centred on the sign";
    EXPECT_NEAR(ink.y + ink.height / 2, 0, 14);
    EXPECT_LT(ink.width, 60) << "two characters at 28 units";
}

}  // namespace
