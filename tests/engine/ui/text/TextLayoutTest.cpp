/*
 * Lays out short texts with two fixed system fonts and checks where lines break, how large the
 * result is, where each character's cell sits and which style it carries. A global environment
 * loads the fonts and the cache before the first test runs. Each test builds its settings with
 * Region, changes what it needs and hands them to Lay, which picks the font and returns the
 * finished layout. Expected lines are written as one string with "|" between lines, the form
 * LinesOf gives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/ui/UIFixture.h"
#include "engine/ui/text/FontCache.h"
#include "engine/ui/text/TextLayout.h"

namespace {

using Engine::TextLayout;
using Engine::TextSettings;
using Engine::UILabelAlignment;
using Engine::UILabelOverflow;
using UITest::LinesOf;

// One font cache and the two fixed fonts for the whole suite.
class TextFonts : public ::testing::Environment {
public:
    // Lay dereferences this, so a layout can be built only between SetUp and TearDown, not while
    // the static lists of test cases are being initialised.
    static inline std::unique_ptr<Engine::FontCache> cache;
    static inline std::shared_ptr<Engine::Font> cjk, latin;
    void SetUp() override {
        cache = std::make_unique<Engine::FontCache>();
        cjk = UITest::SystemFont(UITest::kCjkFont);
        latin = UITest::SystemFont(UITest::kLatinFont);
    }
    void TearDown() override {
        // Everything is let go here, ahead of static destruction, and the cache goes before the
        // fonts.
        cache.reset();
        cjk.reset();
        latin.reset();
    }
};
// googletest takes ownership of the environment, so nothing here may delete it. The constant
// exists to make the registration run during static initialisation, before the tests start.
const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new TextFonts);

// The settings come in by value and their font is overwritten, so a font set by the caller has no
// effect.
TextLayout Lay(const std::string& text, TextSettings s, bool latin = false) {
    s.font = latin ? TextFonts::latin : TextFonts::cjk;
    TextLayout layout;
    layout.Build(text, s, *TextFonts::cache);
    return layout;
}

// Settings not named here keep the defaults of TextSettings. At the default size of 20, a width of
// 100 holds five ideographs.
TextSettings Region(float width, float height, UILabelOverflow overflow, int size = 20) {
    TextSettings s;
    s.fontSize = size;
    s.width = width;
    s.height = height;
    s.overflow = overflow;
    return s;
}

// At 20 units the CJK font's ideographs, kana and full-width punctuation are 20 wide; its "a" 11.
struct TextCase {
    // Serves as the failure text and, with other characters turned into underscores, as the test's
    // name, so it must stay distinct after that change. The designated initialisers below must
    // follow the order of these fields.
    const char* what;
    std::string text;
    bool latin = false;
    int size = 20;
    float width = 100;
    // Tall enough that height matters only to the cases that set it.
    float height = 1000;
    UILabelOverflow overflow = UILabelOverflow::ResizeHeight;
    int maxLines = 0;
    int spacingX = 0;
    int spacingY = 0;
    // Printed characters only: markup and the spaces dropped at a wrap do not appear.
    std::string lines;
    const char* wrapped = nullptr;  // checked when given
    // Negative stands for unchecked because 0 is a real expectation, for a text that prints
    // nothing.
    float printedHeight = -1;       // checked when given
    // The size after layout, compared in every case; it differs from `size` where shrinking took
    // place.
    int fontSize = 20;
};

// googletest finds this by argument-dependent lookup and prints the case's description instead of
// its raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class TextCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextCases, WrapAndMeasureWithTheFontsMetrics) {
    const TextCase& c = GetParam();
    TextSettings s = Region(c.width, c.height, c.overflow, c.size);
    s.maxLines = c.maxLines;
    s.spacingX = c.spacingX;
    s.spacingY = c.spacingY;
    const TextLayout layout = Lay(c.text, s, c.latin);
    EXPECT_EQ(LinesOf(layout.Lines(), layout.Chars()), c.lines);
    // Null skips the check, while an empty string is still compared, as the clamped and empty
    // texts need.
    if (c.wrapped) {
        EXPECT_EQ(layout.WrappedText(), c.wrapped);
    }
    if (c.printedHeight >= 0) {
        EXPECT_FLOAT_EQ(layout.PrintedSize().y, c.printedHeight);
    }
    EXPECT_EQ(layout.FontSize(), c.fontSize);
    for (const auto& line : layout.Lines()) {
        // A freely resizing layout ignores the width: its case has a region 10 wide and a line of
        // 60.
        if (c.overflow != UILabelOverflow::ResizeFreely) {
            EXPECT_LE(line.width, c.width) << "line wider than the region";
        }
    }
}

// Most results follow from 20 units per character. Five ideographs fill 100, so a comma in sixth
// place takes the fifth character down with it. A spacing of 2 makes five characters at least 108
// wide, so the fifth wraps. Line spacing of 10 gives 20 + 10 + 20 = 50. Shrinking from 40 stops at
// 20, where two lines of five fill 100 by 40 exactly. Clamping to 50 keeps two lines, since a
// third would need 60.
INSTANTIATE_TEST_SUITE_P(
    Layout, TextCases,
    ::testing::Values(
        TextCase{.what = "Chinese wraps between any two characters", .text = "一二三四五六七八九十",
                 .lines = "一二三四五|六七八九十", .printedHeight = 40},
        TextCase{.what = "closing punctuation never starts a line", .text = "一二三四五，六", .lines = "一二三四|五，六"},
        TextCase{.what = "opening punctuation never ends a line", .text = "一二三四「五」", .lines = "一二三四|「五」"},
        TextCase{.what = "Japanese kana and kanji", .text = "これはテストです。よろしく", .lines = "これはテス|トです。よ|ろしく"},
        TextCase{.what = "small kana stay with the kana before", .text = "あいちょっと", .width = 60, .lines = "あい|ちょっ|と"},
        TextCase{.what = "Latin wraps at spaces, which go", .text = "hello world foo bar", .latin = true,
                 .lines = "hello|world foo|bar", .wrapped = "hello\nworld foo\nbar"},
        TextCase{.what = "a word longer than the line is cut", .text = "abcdefghij", .latin = true, .width = 50,
                 .lines = "abcd|efgh|ij"},
        TextCase{.what = "mixed Latin and Chinese", .text = "abc中文def", .lines = "abc中文|def"},
        TextCase{.what = "Latin punctuation keeps to its word", .text = "中文,abc中文", .lines = "中文,abc中|文"},
        TextCase{.what = "line breaks of every kind", .text = "一\n二\r\n三", .lines = "一|二|三", .wrapped = "一\n二\n三"},
        TextCase{.what = "a final line break leaves an empty line", .text = "a\n", .lines = "a|", .printedHeight = 40},
        TextCase{.what = "a colour run across a wrap", .text = "[ff0000]一二三四五六[-]七", .lines = "一二三四五|六七",
                 .wrapped = "[ff0000]一二三四五\n六[-]七"},
        TextCase{.what = "bold glyphs are wider", .text = "[b]一二三四五[/b]", .lines = "一二三四|五"},
        TextCase{.what = "spacing between characters", .text = "一二三四五", .spacingX = 2, .lines = "一二三四|五"},
        TextCase{.what = "spacing between lines", .text = "一二三四五六", .spacingY = 10, .lines = "一二三四五|六",
                 .printedHeight = 50},
        TextCase{.what = "shrinking finds the largest size that fits", .text = "一二三四五六七八九十", .size = 40,
                 .height = 40, .overflow = UILabelOverflow::ShrinkContent, .lines = "一二三四五|六七八九十", .fontSize = 20},
        TextCase{.what = "shrinking leaves a text that fits alone", .text = "一二", .height = 20,
                 .overflow = UILabelOverflow::ShrinkContent, .lines = "一二"},
        TextCase{.what = "shrinking keeps words whole", .text = "hello world", .latin = true, .size = 40, .height = 200,
                 .overflow = UILabelOverflow::ShrinkContent, .lines = "hello|world", .fontSize = 36},
        TextCase{.what = "clamping drops the lines below and closes open tags",
                 .text = "一二三[ff0000]四五六七八九十甲乙[-]丙丁戊", .height = 50, .overflow = UILabelOverflow::ClampContent,
                 .lines = "一二三四五|六七八九十", .wrapped = "一二三[ff0000]四五\n六七八九十[-]", .printedHeight = 40},
        TextCase{.what = "clamping to less than a line prints nothing", .text = "一二", .height = 10,
                 .overflow = UILabelOverflow::ClampContent, .lines = "", .wrapped = "", .printedHeight = 0},
        TextCase{.what = "a line limit", .text = "一二三四五六七", .maxLines = 1, .lines = "一二三四五", .printedHeight = 20},
        TextCase{.what = "resizing freely never wraps", .text = "一二三\n四五", .width = 10,
                 .overflow = UILabelOverflow::ResizeFreely, .lines = "一二三|四五", .printedHeight = 40},
        TextCase{.what = "no text", .text = "", .lines = "", .wrapped = "", .printedHeight = 0},
        TextCase{.what = "unbalanced markup is printed", .text = "[b]一二[-]", .lines = "[b]一二[-]"}),
    [](const auto& info) {
        // googletest accepts only letters, digits and underscores here, so "no text" becomes
        // "no_text". The cast matters because isalnum is undefined for negative char values.
        std::string name;
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// The region is narrower than one character, yet the printed width is that of the first line, 3 ×
// 20 = 60. The last character ends the second line, at 2 × 20 = 40.
TEST(TextLayoutTest, ResizingFreelyMeasuresTheWidestLine) {
    const TextLayout layout = Lay("一二三\n四五", Region(10, 10, UILabelOverflow::ResizeFreely));
    EXPECT_FLOAT_EQ(layout.PrintedSize().x, 60);
    EXPECT_FLOAT_EQ(layout.Chars().back().cellMax.x, 40);
}

struct AlignCase {
    UILabelAlignment alignment;
    float firstX;      // of the first line
    float lastLineX;   // of the second line's first character
    float firstLineEnd;
};

class AlignCases : public ::testing::TestWithParam<AlignCase> {};

// A soft-wrapped line of five (100 wide) and a last line of two, in a region 110 wide.
TEST_P(AlignCases, LinesSitByAlignment) {
    TextSettings s = Region(110, 100, UILabelOverflow::ClampContent);
    s.alignment = GetParam().alignment;
    const TextLayout layout = Lay("一二三四五六七", s);
    // Stops the test if the split differs, because the indices below rely on it: characters are
    // numbered on across lines, so 4 ends the first line and 5 begins the second.
    ASSERT_EQ(LinesOf(layout.Lines(), layout.Chars()), "一二三四五|六七");
    const auto& chars = layout.Chars();
    EXPECT_FLOAT_EQ(chars[0].cellMin.x, GetParam().firstX);
    EXPECT_FLOAT_EQ(chars[5].cellMin.x, GetParam().lastLineX);
    EXPECT_FLOAT_EQ(chars[4].cellMax.x, GetParam().firstLineEnd);
}

// The first line leaves 110 - 100 = 10 free and the second 110 - 40 = 70. Centring halves these to
// 5 and 35, and right alignment uses them whole. Justifying stretches the wrapped line to 110 but
// leaves the last line at the left.
INSTANTIATE_TEST_SUITE_P(Alignments, AlignCases,
                         ::testing::Values(AlignCase{UILabelAlignment::Left, 0, 0, 100},
                                           AlignCase{UILabelAlignment::Center, 5, 35, 105},
                                           AlignCase{UILabelAlignment::Right, 10, 70, 110},
                                           AlignCase{UILabelAlignment::Justified, 0, 0, 110}));

// The region's top is y = 0 and y falls downwards. A line of 20 in a height of 100 leaves 80 free,
// so its top is at 0, -40 or -80.
TEST(TextLayoutTest, LinesSitInTheRegionByVerticalPlace) {
    for (const auto& [vertical, top] : {std::pair{Engine::TextVertical::Top, 0.0f}, {Engine::TextVertical::Middle, -40.0f},
                                        {Engine::TextVertical::Bottom, -80.0f}}) {
        TextSettings s = Region(100, 100, UILabelOverflow::ClampContent);
        s.vertical = vertical;
        const TextLayout layout = Lay("中", s);
        ASSERT_EQ(layout.Chars().size(), 1u);
        const auto& c = layout.Chars()[0];
        EXPECT_FLOAT_EQ(c.cellMax.y, top);
        EXPECT_FLOAT_EQ(c.cellMin.y, top - 20);
        // The glyph's ink stays inside its line.
        EXPECT_LE(c.inkMax.y, c.cellMax.y);
        EXPECT_GE(c.inkMin.y, c.cellMin.y);
        // An ink box without width could satisfy both bounds above, so this shows that there is a
        // glyph to draw.
        EXPECT_GT(c.inkMax.x, c.inkMin.x);
    }
}

// The wrap falls inside the green run, between its two characters. Tags take no place among the
// characters, which leaves seven.
TEST(TextLayoutTest, ColourRunsFollowTheirCharactersOntoTheNextLine) {
    const TextLayout layout = Lay("一二三四[00ff00]五六[-]七", Region(100, 100, UILabelOverflow::ResizeHeight));
    const auto& chars = layout.Chars();
    ASSERT_EQ(chars.size(), 7u);
    // A character holds an index into the layout's styles, not a colour of its own.
    const auto colourOf = [&](size_t i) { return layout.Styles()[chars[i].style].color; };
    EXPECT_EQ(chars[4].line, 0u);
    EXPECT_EQ(chars[5].line, 1u);
    EXPECT_EQ(colourOf(4), Engine::Color::Green());
    EXPECT_EQ(colourOf(5), Engine::Color::Green());
    EXPECT_EQ(colourOf(6), Engine::Color::White());
}

// `source` is a byte offset into the text with its markup. The ideograph starts at 3, after "[b]",
// and takes three bytes in UTF-8; the space is printed too, so "b" is the third character, at byte
// 11.
TEST(TextLayoutTest, PrintedCharactersPointBackIntoTheText) {
    const std::string text = "[b]甲[/b] b";
    const TextLayout layout = Lay(text, Region(100, 100, UILabelOverflow::ResizeHeight));
    ASSERT_EQ(layout.Chars().size(), 3u);
    EXPECT_EQ(text.substr(layout.Chars()[0].source, 3), "甲");
    EXPECT_EQ(text[layout.Chars()[2].source], 'b');
}

}  // namespace
