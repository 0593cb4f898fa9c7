/*
 * Checks how labels lay out, resize, shrink and draw their text. Tests set up a label with a real
 * font, then either ask it for its results directly, which brings the layout up to date, or step
 * the engine and read the runs, glyphs and quads in the root's draw list. Chinese text is used for
 * most measurements because its characters are as wide as the font size, so sizes can be worked
 * out by counting. The last test swaps a font by name while labels are using it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UIFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"

namespace {

using Engine::DrawItem;
using Engine::UILabel;
using Engine::UILabelOverflow;
using Engine::Vector2;

class UILabelTest : public UITest::UIFixture {
protected:
    // At font size 20 a Chinese character takes a 20 x 20 cell, so the default width of 100 holds
    // five to a line. Each call decodes the font again, so two labels made here don't share a font
    // pointer.
    UILabel& Label(const std::string& text, UILabelOverflow overflow, int width = 100, int height = 100) {
        UILabel& label = Add<UILabel>("Label");
        label.SetFont(UITest::SystemFont(UITest::kCjkFont));
        label.SetFontSize(20);
        label.SetText(text);
        label.SetOverflow(overflow);
        label.SetDimensions(width, height);
        return label;
    }
};

TEST_F(UILabelTest, ResultsAreBroughtUpToDateWhenAskedFor) {
    UILabel& label = Label("一二三", UILabelOverflow::ResizeHeight);
    // No step is taken in this test; the getters themselves must notice the changed text or size.
    // Three characters make 60 x 20, and six wrap after the fifth into two lines, 100 x 40.
    EXPECT_EQ(label.PrintedSize(), Vector2(60, 20));
    label.SetText("一二三四五六");
    EXPECT_EQ(label.PrintedSize(), Vector2(100, 40));
    EXPECT_EQ(label.WrappedText(), "一二三四五\n六");
    // A width of 60 holds three characters, so the same six now break evenly.
    label.SetDimensions(60, 100);
    EXPECT_EQ(label.Lines().size(), 2u);
    EXPECT_EQ(label.WrappedText(), "一二三\n四五六");
}

TEST_F(UILabelTest, TheResizingModesSetTheWidgetsSize) {
    // The 5 x 5 start is too small on purpose: the free label must grow to its longest line, 3 x
    // 20 = 60, and two lines, 40. The next one keeps its width of 100 and grows to 40 tall for
    // five and two characters.
    UILabel& free = Label("一二三\n四", UILabelOverflow::ResizeFreely, 5, 5);
    UILabel& tall = Label("一二三四五六七", UILabelOverflow::ResizeHeight, 100, 5);
    UILabel& shrink = Label("一二三四五六七八九十", UILabelOverflow::ShrinkContent, 100, 40);
    // At size 40 two characters fit per line, so ten need five lines, 200 tall in a height of 40.
    // At 20 they make two lines of five, exactly 100 x 40; at 21 just four fit per line, and three
    // lines are too tall.
    shrink.SetFontSize(40);
    engine.Step();
    EXPECT_EQ(free.Width(), 60);
    EXPECT_EQ(free.Height(), 40);
    EXPECT_EQ(tall.Width(), 100);
    EXPECT_EQ(tall.Height(), 40);
    EXPECT_EQ(shrink.FinalFontSize(), 20);
    EXPECT_EQ(shrink.Height(), 40);
}

// Shrunk text is drawn in the same places either way; only the size its glyphs are rendered at differs.
TEST_F(UILabelTest, WithoutKeepingCrispShrunkTextIsRenderedAtTheLabelsSizeAndScaledDown) {
    struct Case {
        const char* text;
        UILabelOverflow overflow;
        bool keepCrisp;
        int rendered;
    };
    // The first two cases differ in keepCrisp alone, so their corners can be compared. The third
    // fits at size 40, being 80 wide, and the fourth clamps instead of shrinking; both stay at 40.
    const Case cases[] = {
        {"一二三四五六七八九十", UILabelOverflow::ShrinkContent, true, 20},
        {"一二三四五六七八九十", UILabelOverflow::ShrinkContent, false, 40},
        {"一二", UILabelOverflow::ShrinkContent, false, 40},
        {"一二三四五六七八九十", UILabelOverflow::ClampContent, false, 40},
    };
    std::vector<Engine::DrawCorners> crispCorners;
    for (const Case& c : cases) {
        UILabel& label = Label(c.text, c.overflow, 100, 40);
        label.SetFontSize(40);
        label.SetKeepCrispWhenShrunk(c.keepCrisp);
        engine.Step();
        const auto& list = root.GetDrawList();
        ASSERT_EQ(list.runs.size(), 1u) << c.text;
        EXPECT_EQ(list.runs[0].fontSize, c.rendered) << c.text << " crisp " << c.keepCrisp;
        std::vector<Engine::DrawCorners> corners;
        for (const auto& glyph : list.glyphs) corners.push_back(glyph.corners);
        // The case is recognised by its address, which works because the loop variable is a
        // reference into the array.
        if (&c == &cases[0]) {
            crispCorners = corners;
        } else if (&c == &cases[1]) {
            EXPECT_EQ(corners, crispCorners) << "the same places as when kept crisp";
        }
        // Removes the label at once, so the next case's draw list holds a single run.
        engine.GetWorld().DestroyImmediate(label.GetSceneObject());
    }
}

TEST_F(UILabelTest, PrintedPositionsAreInTheLabelsSpaceAroundItsPivot) {
    UILabel& label = Label("一二\n三", UILabelOverflow::ResizeFreely);
    label.SetPivot(Engine::UIPivot::Center);
    const auto& chars = label.PrintedChars();
    // The line break isn't among the printed characters, so the third character is at index 2.
    ASSERT_EQ(chars.size(), 3u);
    // 40 x 40, centred: the first line's top-left corner at (-20, 20).
    EXPECT_EQ(chars[0].cellMin, Vector2(-20, 0));
    EXPECT_EQ(chars[0].cellMax, Vector2(0, 20));
    EXPECT_EQ(chars[2].cellMin, Vector2(-10, -20)) << "the short line centred";
    EXPECT_EQ(chars[2].cellMax, Vector2(10, 0));
    // With the origin moved to the top-left corner and y pointing up, the first cell spans x 0 to
    // 20 and y -20 to 0.
    label.SetPivot(Engine::UIPivot::TopLeft);
    EXPECT_EQ(label.PrintedChars()[0].cellMin, Vector2(0, -20));
}

TEST_F(UILabelTest, GlyphRunsCarryTheFontColoursAndEffect) {
    auto& panel = rootObject.AddComponent<Engine::UIPanel>();
    panel.SetAlpha(0.5f);
    // The tags print nothing, leaving three glyphs. Turning bold on and off splits them into three
    // runs, while the colour is kept per glyph.
    UILabel& label = Label("[ff0000]红[-][b]粗[/b][u]下[/u]", UILabelOverflow::ResizeFreely);
    label.SetColor({1, 1, 1, 0.5f});
    label.SetEffectStyle(Engine::UILabelEffect::Outline);
    label.SetEffectColor({0, 0, 1, 1});
    label.SetEffectDistance({2, 3});
    label.GetTransform().SetLocalScale({2, 2, 1});
    engine.Step();
    const auto& list = root.GetDrawList();
    ASSERT_EQ(list.runs.size(), 3u) << "regular, bold, regular";
    EXPECT_FALSE(list.runs[0].bold);
    EXPECT_TRUE(list.runs[1].bold);
    EXPECT_EQ(list.runs[0].font, label.GetFont());
    EXPECT_EQ(list.runs[0].fontSize, 20);
    EXPECT_EQ(list.runs[0].effect, Engine::UILabelEffect::Outline);
    // The label's scale of 2 turns the distance (2, 3) into (4, 6), while the run's font size
    // stays 20.
    EXPECT_EQ(list.runs[0].effectDistance, Vector2(4, 6)) << "scaled with the label";
    // The opaque effect colour is halved once; the glyphs below take both the panel's and the
    // label's alpha, 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(list.runs[0].effectColor.a, 0.5f);
    ASSERT_EQ(list.glyphs.size(), 3u);
    EXPECT_EQ(list.glyphs[0].code, U'红');
    EXPECT_EQ(list.glyphs[0].color, Engine::Color(1, 0, 0, 0.25f));
    EXPECT_EQ(list.glyphs[1].color, Engine::Color(1, 1, 1, 0.25f));
    // The underline is a plain bar under the underlined glyph, drawn after the text.
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].texture, nullptr);
    EXPECT_EQ(list.items.back().kind, DrawItem::Kind::Quad);
    EXPECT_LT(list.quads[0].corners[1].y, list.glyphs[2].corners[1].y);
}

TEST_F(UILabelTest, WithoutAFontNothingIsDrawnAndNothingBreaks) {
    UILabel& label = Label("一二三", UILabelOverflow::ResizeFreely);
    label.SetFont(nullptr);
    engine.Step();
    EXPECT_TRUE(root.GetDrawList().glyphs.empty());
    // The text is still parsed into characters without a font; just the glyphs are missing.
    EXPECT_EQ(label.PrintedChars().size(), 3u);
}

}  // namespace

// Pointing a bitmap font's name at another asset re-lays and redraws, in the next frame's pass, every
// label naming it; a label on its dynamic font alone, or naming another name, is left as it was.
TEST_F(UILabelTest, ABitmapFontSwappedByNameRelaysEveryLabelOfThatName) {
    const auto cjk = UITest::SystemFont(UITest::kCjkFont);
    const auto latin = UITest::SystemFont(UITest::kLatinFont);
    UILabel& first = Label("Settings", UILabelOverflow::ResizeFreely);
    UILabel& second = Label("Settings", UILabelOverflow::ResizeFreely);
    UILabel& other = Label("Settings", UILabelOverflow::ResizeFreely);
    UILabel& plain = Label("Settings", UILabelOverflow::ResizeFreely);
    // Gives all four labels the same font object, so the pointer comparisons below hold.
    for (UILabel* label : {&first, &second, &other, &plain}) label->SetFont(cjk);
    first.SetBitmapFontName("fonts_ui");
    second.SetBitmapFontName("fonts_ui");
    other.SetBitmapFontName("fonts_title");
    engine.Step();
    const int cjkWidth = plain.Width();
    EXPECT_EQ(first.PrintedFont(), cjk) << "a name given no asset yet draws with the label's own font";
    EXPECT_EQ(first.Width(), cjkWidth);

    // Setting the name is all that happens here; the labels aren't touched, so the step must carry
    // the change to them.
    runtime.GetBitmapFonts().Set("fonts_ui", latin);
    engine.Step();
    for (UILabel* label : {&first, &second}) {
        EXPECT_EQ(label->PrintedFont(), latin);
        EXPECT_NE(label->Width(), cjkWidth) << "measured again with the new font";
    }
    for (UILabel* label : {&other, &plain}) {
        EXPECT_EQ(label->PrintedFont(), cjk);
        EXPECT_EQ(label->Width(), cjkWidth);
    }
    const auto& runs = root.GetDrawList().runs;
    // The runs follow the order the labels were made in, so the first two carry the new font.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].font, latin);
    EXPECT_EQ(runs[1].font, latin);
    EXPECT_EQ(runs[2].font, cjk);
    EXPECT_EQ(runs[3].font, cjk);

    runtime.GetBitmapFonts().Set("fonts_ui", nullptr);
    engine.Step();
    EXPECT_EQ(first.PrintedFont(), cjk) << "a name given null falls back on the label's own font";
    EXPECT_EQ(first.Width(), cjkWidth);
    EXPECT_EQ(first.GetFont(), cjk) << "the dynamic font itself is never replaced";
}
