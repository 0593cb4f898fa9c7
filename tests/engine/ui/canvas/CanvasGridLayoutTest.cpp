/*
 * Checks where the grid layout puts its children, first by calling the layout directly over a
 * table of settings, then by letting engine steps pick up changes. The fixture builds a grid with
 * 40 x 40 cells and a chosen number of children, each at a marked depth. Positions are cell
 * centres measured from the grid's origin, with x growing to the right and y going negative
 * downward.
 */
#include "engine/ui/canvas/CanvasGridLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFixture.h"

namespace {

using Engine::CanvasGridAxis;
using Engine::CanvasGridConstraint;
using Engine::Vector2;

// One row of the table: the settings to apply, the number of children to make, and the positions
// to check. Only the telling children are listed in the expected positions, such as those at a
// line's end or just after a wrap.
struct GridCase {
    const char* name;
    CanvasGridConstraint constraint;
    int count;
    CanvasGridAxis axis;
    Vector2 spacing;
    int children;
    std::vector<std::pair<int, Vector2>> expected;  // child index, local position
};

// Lets the test framework print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const GridCase& c) { return os << c.name; }

class CanvasGridLayoutTest : public UITest::UIFixture {
protected:
    Engine::CanvasGridLayout& Grid(int children) {
        auto& grid = Add<Engine::CanvasGridLayout>("Grid");
        grid.SetCellSize({40, 40});
        for (int i = 0; i < children; ++i) Child(grid, i);
        return grid;
    }
    // Children are appended in index order, and that order decides their cells. The depth of 7 is
    // a marker: a layout that wrote z as well would be caught by it.
    Engine::Transform& Child(Engine::CanvasGridLayout& grid, int i) {
        Engine::SceneObject& o = engine.GetWorld().CreateObject("c" + std::to_string(i), &grid.GetTransform());
        o.GetTransform().SetLocalPosition({0, 0, 7});
        return o.GetTransform();
    }
    static Vector2 At(const Engine::Transform& t) { return {t.LocalPosition().x, t.LocalPosition().y}; }
};

// The fixture is already a test class, so only the parameter interface is added to it.
class CanvasGridCases : public CanvasGridLayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(CanvasGridCases, PlacesEachChildAtTheCentreOfItsCell) {
    const GridCase& c = GetParam();
    auto& grid = Grid(c.children);
    grid.SetConstraint(c.constraint);
    grid.SetConstraintCount(c.count);
    grid.SetStartAxis(c.axis);
    grid.SetSpacing(c.spacing);
    // Laid out by a direct call, so these cases need no engine step.
    grid.Reposition();
    for (const auto& [index, at] : c.expected) {
        const Engine::Transform& child = *grid.GetTransform().GetChild(static_cast<size_t>(index));
        EXPECT_EQ(At(child), at) << "child " << index;
        EXPECT_EQ(child.LocalPosition().z, 7) << "depth is left alone";
    }
}

// With 40-unit cells and spacing {4, 6}, columns are 44 apart and rows 46. In three columns, child
// 6 falls in column 0 of row 2, at y = -(20 + 2 * 46) = -112. Three fixed rows filled along rows
// need 7 / 3 rounded up, so 3 columns, and child 3 opens the second row. Five children under 25
// rows need one column, so child 4 is at -(20 + 4 * 42) = -188.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasGridCases,
    ::testing::Values(
        GridCase{"FixedColumnsWithSpacing", CanvasGridConstraint::FixedColumnCount, 3, CanvasGridAxis::Horizontal,
                 {4, 6}, 7, {{0, {20, -20}}, {2, {108, -20}}, {3, {20, -66}}, {6, {20, -112}}}},
        GridCase{"FixedRowsDownColumns", CanvasGridConstraint::FixedRowCount, 3, CanvasGridAxis::Vertical, {4, 6}, 7,
                 {{0, {20, -20}}, {2, {20, -112}}, {3, {64, -20}}, {6, {108, -20}}}},
        GridCase{"FixedRowsAlongRows", CanvasGridConstraint::FixedRowCount, 3, CanvasGridAxis::Horizontal, {0, 0}, 7,
                 {{0, {20, -20}}, {2, {100, -20}}, {3, {20, -60}}, {6, {20, -100}}}},
        GridCase{"FewerChildrenThanRowsMakeOneColumn", CanvasGridConstraint::FixedRowCount, 25,
                 CanvasGridAxis::Horizontal, {0, 2}, 5, {{0, {20, -20}}, {4, {20, -188}}}},
        GridCase{"ScreenWideLineWrapsAfterItsColumns", CanvasGridConstraint::FixedColumnCount, 46,
                 CanvasGridAxis::Horizontal, {0, 0}, 50, {{45, {1820, -20}}, {46, {20, -60}}, {49, {140, -60}}}},
        GridCase{"FlexibleIsOneRow", CanvasGridConstraint::Flexible, 2, CanvasGridAxis::Horizontal, {4, 4}, 4,
                 {{3, {152, -20}}}},
        GridCase{"ZeroCountReadsAsOne", CanvasGridConstraint::FixedColumnCount, 0, CanvasGridAxis::Horizontal,
                 {0, 0}, 3, {{2, {20, -100}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasGridLayoutTest, InactiveChildrenTakeNoCellAndChangesAreLaidOutAtTheFrameEnd) {
    auto& grid = Grid(3);
    grid.SetConstraint(CanvasGridConstraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    // No direct layout call is made in this test; the step alone has to place the children. With
    // two columns the third child wraps to the second row.
    engine.Step();
    Engine::Transform& last = *grid.GetTransform().GetChild(2);
    EXPECT_EQ(At(last), (Vector2{20, -60}));

    // The first child keeps its index in the hierarchy but gives up its cell, so the last child
    // becomes the second one placed and moves to x = 40 + 20 = 60.
    grid.GetTransform().GetChild(0)->GetSceneObject().SetActive(false);
    engine.Step();
    EXPECT_EQ(At(last), (Vector2{60, -20})) << "the inactive first child is skipped";

    // Three children are active again, so the new one takes the third cell, first in the second
    // row.
    Engine::Transform& added = Child(grid, 3);
    engine.Step();
    EXPECT_EQ(At(added), (Vector2{20, -60})) << "a child added later is placed";

    // The third cell's centre is now at x = 10 / 2 = 5 and y = -(10 + 5) = -15.
    grid.SetCellSize({10, 10});
    engine.Step();
    EXPECT_EQ(At(added), (Vector2{5, -15})) << "new settings are applied";
}

}  // namespace
