/*
 * Checks how a canvas text measures itself, places and breaks its lines, and ends up in the
 * canvas's draw list. The measuring and placing tests read PreferredSize and Glyphs straight from
 * the text, with glyph boxes relative to the centre of its rectangle. The drawing tests go through
 * the canvas instead, so a Refresh or an engine step has to run before the draw list is read. Each
 * test stops at once if the fixture has no cjk font, since the expected widths and glyph counts
 * depend on it.
 */
#include "engine/ui/canvas/CanvasText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/canvas/CanvasFixture.h"
#include "engine/ui/canvas/CanvasGridLayout.h"
#include "engine/ui/canvas/CanvasOutline.h"

namespace {

using Engine::CanvasGlyph;
using Engine::CanvasTextAlignment;
using Engine::Color;
using Engine::Vector2;

struct Extent {
    // Starts inside out so that the first glyph replaces all four sides. With no glyphs it stays
    // that way, so a caller has to check the glyph count itself.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

Extent ExtentOf(const std::vector<CanvasGlyph>& glyphs) {
    Extent e;
    for (const CanvasGlyph& g : glyphs) {
        e.left = std::min(e.left, g.min.x);
        e.right = std::max(e.right, g.max.x);
        e.bottom = std::min(e.bottom, g.min.y);
        e.top = std::max(e.top, g.max.y);
    }
    return e;
}

// Lines are told apart by glyph tops further apart than half a 40-unit line.
size_t RowsOf(const std::vector<CanvasGlyph>& glyphs) {
    std::vector<float> tops;
    for (const CanvasGlyph& g : glyphs) tops.push_back(g.max.y);
    // Sorting puts the tops of one line next to each other, so a new row shows as one large gap.
    // Tops 100, 60, 98 become 60, 98, 100 with gaps 38 and 2, which makes two rows.
    std::sort(tops.begin(), tops.end());
    size_t rows = tops.empty() ? 0 : 1;
    for (size_t i = 1; i < tops.size(); ++i) rows += tops[i] - tops[i - 1] > 20 ? 1 : 0;
    return rows;
}

class CanvasTextTest : public UITest::CanvasFixture {};

TEST_F(CanvasTextTest, PreferredSizeGrowsWithTheTextAndIgnoresColourTags) {
    ASSERT_TRUE(cjk);
    auto& text = Text("", 40);
    // An empty text has no height either; it does not count as one blank line.
    EXPECT_EQ(text.PreferredSize(), (Vector2{0, 0}));
    float lastWidth = 0;
    // Each string extends the one before, so the width has to grow strictly while the height stays
    // at one 40-unit line. The last width is kept for the comparisons below.
    for (const char* s : {"中", "中文", "中文字", "中文字 abc"}) {
        text.SetText(s);
        const Vector2 size = text.PreferredSize();
        EXPECT_GT(size.x, lastWidth) << s;
        EXPECT_EQ(size.y, 40) << s;
        lastWidth = size.x;
    }
    // Shows the same characters as the last string of the loop, so the width must match exactly
    // and not just nearly.
    text.SetText("<color=#FF0000>中文</color>字 abc");
    EXPECT_EQ(text.PreferredSize().x, lastWidth) << "tags take no room";
    // The width is that of the widest line, taken here from a second text holding only that line,
    // and the height is two lines of 40.
    text.SetText("中文字\n中");
    EXPECT_EQ(text.PreferredSize(), (Vector2{Text("中文字", 40).PreferredSize().x, 80})) << "a second line";
    text.SetFontSize(20);
    EXPECT_LT(text.PreferredSize().x, lastWidth) << "a smaller size";

    // Added without the canvas above it, this text measures as zero although it has a font and
    // characters. The static overload gets the canvas's fonts passed in, so it can measure without
    // any text object.
    auto& outside = Add<Engine::CanvasText>("Outside");
    outside.SetFont(cjk);
    outside.SetText("中文");
    EXPECT_EQ(outside.PreferredSize(), (Vector2{0, 0})) << "no canvas, no faces to measure with";
    EXPECT_GT(Engine::CanvasText::PreferredSize("中文", cjk, 40, canvas.Fonts()).x, 0);
}

// The expected column and row are spelled out beside the alignment, so the test does not depend on
// how the enum's values are numbered.
struct AlignCase {
    CanvasTextAlignment alignment;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 top, 1 middle, 2 bottom
};

std::ostream& operator<<(std::ostream& os, const AlignCase& c) { return os << static_cast<int>(c.alignment); }

class CanvasTextAligned : public CanvasTextTest, public ::testing::WithParamInterface<AlignCase> {};

// A 400 x 200 rectangle centred on the object; one line of two 40-unit characters.
TEST_P(CanvasTextAligned, PlacesTheLinesInTheRectangle) {
    ASSERT_TRUE(cjk);
    auto& text = Text("中中", 40);
    text.SetSize({400, 200});
    text.SetAlignment(GetParam().alignment);
    const Extent e = ExtentOf(text.Glyphs());
    // Must hold before the positions mean anything: an empty extent averages 1e9 and -1e9 to 0,
    // which would pass both the centre and the middle checks.
    ASSERT_EQ(text.Glyphs().size(), 2u);
    const float centre = (e.left + e.right) * 0.5f, middle = (e.bottom + e.top) * 0.5f;
    // The rectangle's sides lie at -200 and 200 and its top and bottom at 100 and -100. The
    // tolerances leave room for glyph boxes that do not quite fill the line.
    switch (GetParam().column) {
        case 0: EXPECT_NEAR(e.left, -200, 6); break;
        case 1: EXPECT_NEAR(centre, 0, 2); break;
        default: EXPECT_NEAR(e.right, 200, 6); break;
    }
    switch (GetParam().row) {
        case 0: EXPECT_NEAR(e.top, 100, 10); break;
        case 1: EXPECT_NEAR(middle, 0, 6); break;
        default: EXPECT_NEAR(e.bottom, -100, 10); break;
    }
}

// Four of the alignments are enough to meet each column and each row at least once.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasTextAligned,
                         ::testing::Values(AlignCase{CanvasTextAlignment::UpperLeft, 0, 0},
                                           AlignCase{CanvasTextAlignment::UpperCenter, 1, 0},
                                           AlignCase{CanvasTextAlignment::MiddleRight, 2, 1},
                                           AlignCase{CanvasTextAlignment::LowerCenter, 1, 2}));

TEST_F(CanvasTextTest, OverflowFlagsDecideWrappingAndCutting) {
    ASSERT_TRUE(cjk);
    auto& text = Text("中文中文中文", 40);
    // Two characters take about 80 of the 100 units and a third would need 120, so six characters
    // break into three lines of two. The height of 50 holds one 40-unit line but not a second,
    // which leaves 2 glyphs.
    text.SetSize({100, 50});
    EXPECT_EQ(RowsOf(text.Glyphs()), 1u) << "wrapped, and the lines below the rectangle cut";
    EXPECT_EQ(text.Glyphs().size(), 2u);
    text.SetVerticalOverflow(true);
    EXPECT_EQ(RowsOf(text.Glyphs()), 3u) << "wrapped at the width, all lines";
    EXPECT_EQ(text.Glyphs().size(), 6u);
    text.SetHorizontalOverflow(true);
    EXPECT_EQ(RowsOf(text.Glyphs()), 1u) << "one line past the width";
    EXPECT_EQ(text.Glyphs().size(), 6u);
    // The line is about 6 x 40 = 240 long and starts at the left side, -50, so it ends near 190,
    // far past the rectangle's right side at 50.
    EXPECT_GT(ExtentOf(text.Glyphs()).right, 150);
    text.SetAlignment(CanvasTextAlignment::UpperCenter);
    const Extent e = ExtentOf(text.Glyphs());
    EXPECT_NEAR(e.left + e.right, 0, 4) << "an overflowing centred line spills to both sides";
}

// Draw colours: colour tags replace the text's colour but fade with its alpha; the outline's copies take
// the effect colour with the text's alpha on top, and nothing is drawn at alpha 0.
TEST_F(CanvasTextTest, CanvasDrawsTheTextUnderItsOutlineCopiesInTheirColours) {
    ASSERT_TRUE(cjk);
    auto& text = Text("中<color=#FF0000>文</color>", 40);
    text.SetSize({200, 60});
    text.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    auto& outline = text.GetSceneObject().AddComponent<Engine::CanvasOutline>();
    outline.SetEffectColor({0, 0, 0, 0.05f});
    outline.SetEffectDistance({2, 2});

    struct Step {
        const char* what;
        bool outlineOn;
        float alpha;
        size_t glyphs;
    };
    // The text has two glyphs and each outline copy repeats both. The last step keeps the outline
    // on to show that the text's zero alpha removes the copies as well.
    for (const Step& s : {Step{"outlined", true, 0.5f, 2 + 2 * Engine::CanvasOutline::kCopies},
                          Step{"outline off", false, 0.5f, 2}, Step{"faded out", true, 0, 0}}) {
        outline.SetEnabled(s.outlineOn);
        text.SetAlpha(s.alpha);
        canvas.Refresh();
        const Engine::DrawList& list = canvas.GetDrawList();
        ASSERT_EQ(list.glyphs.size(), s.glyphs) << s.what;
        // The colour checks index into the list, and the subtraction below would wrap around for a
        // count of 0.
        if (s.glyphs == 0) continue;
        ASSERT_EQ(list.panels.size(), 1u);
        EXPECT_EQ(list.panels[0].itemCount, list.items.size());
        // The copies come first in the list, so they are drawn beneath, and the text's own two
        // glyphs follow at this index. A copy's alpha is 0.05 x 0.5 = 0.025; the tagged glyph
        // turns red but keeps the text's 0.5.
        const size_t copies = s.glyphs - 2;
        for (size_t i = 0; i < copies; ++i) EXPECT_EQ(list.glyphs[i].color, (Color{0, 0, 0, 0.025f})) << s.what;
        EXPECT_EQ(list.glyphs[copies].color, (Color{0.2f, 0.4f, 0.6f, 0.5f})) << s.what;
        EXPECT_EQ(list.glyphs[copies + 1].color, (Color{1, 0, 0, 0.5f})) << s.what;
    }
    // The last step left the text at alpha 0, so it has to be made visible and the list rebuilt
    // before the outline's shape can be measured.
    outline.SetEnabled(true);
    text.SetAlpha(1);
    canvas.Refresh();
    const auto& glyphs = canvas.GetDrawList().glyphs;
    // Each copy holds every glyph; the first glyph's copies against the glyph itself.
    const Vector2 own = glyphs[2 * Engine::CanvasOutline::kCopies].corners[0];
    float reach = 0;
    for (int k = 0; k < Engine::CanvasOutline::kCopies; ++k) {
        // With two glyphs in a copy, the first glyph of copy k sits at index 2k, and the text's
        // own first glyph comes after all copies. The same corner is compared, so the difference
        // is the copy's pure offset.
        const Vector2 d = glyphs[static_cast<size_t>(2 * k)].corners[0] - own;
        EXPECT_NEAR(d.Magnitude(), 2, 1e-3f) << "copy " << k << " lies on the circle";
        reach = std::max(reach, d.x);
    }
    // One copy lies straight to the right, so the outline reaches its full distance sideways and
    // not only on diagonals.
    EXPECT_NEAR(reach, 2, 1e-3f);
}

// The canvas's own pose is not applied; texts in a grid are drawn at their cells.
TEST_F(CanvasTextTest, CanvasLaysOutGridsBeforeDrawingTheirTexts) {
    ASSERT_TRUE(cjk);
    canvasObject.GetTransform().SetLocalPosition({500, 300, 0});
    auto& grid = Add<Engine::CanvasGridLayout>("Box", &canvasObject);
    grid.GetTransform().SetLocalPosition({-800, 400, 0});
    grid.SetCellSize({40, 40});
    grid.SetConstraint(Engine::CanvasGridConstraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    for (const char* c : {"一", "二", "三"}) {
        auto& t = Text(c, 40, &grid.GetSceneObject());
        t.SetSize({40, 40});
        t.SetAlignment(CanvasTextAlignment::MiddleCenter);
    }
    engine.Step();
    const auto& glyphs = canvas.GetDrawList().glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    // The first cell's centre is 20 right of and 20 below the grid's position: -800 + 20 and 400 -
    // 20. The second is one 40-unit cell further right, and the third starts a new row because the
    // grid has two columns. The canvas's own 500 and 300 do not appear.
    const Vector2 cells[] = {{-780, 380}, {-740, 380}, {-780, 340}};
    for (size_t i = 0; i < 3; ++i) {
        // Corners 0 and 2 are opposite each other, so their mean is the glyph's centre.
        const Vector2 centre = (glyphs[i].corners[0] + glyphs[i].corners[2]) * 0.5f;
        EXPECT_NEAR(centre.x, cells[i].x, 4) << i;
        EXPECT_NEAR(centre.y, cells[i].y, 6) << i;
    }
    EXPECT_EQ(grid.GetTransform().GetChild(2)->Position().x, 500 - 800 + 20) << "world positions follow the grid";
}

}  // namespace
