// The key-word markup of typed texts, the colour markup of the plain typewriter, and how the dialogue row
// draws its key spans.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "engine/core/Utf8.h"
#include "ui/text/DialogText.h"
#include "ui/text/TextFixture.h"

namespace TextTest {
namespace {

// The records as text, and per record 'K' for the key colour (set by the markup), '_' for the text colour.
std::pair<std::string, std::string> Records(const std::vector<SinChar>& list, const Engine::Color& plain) {
    // Kinds has one letter per record while text is UTF-8, so their byte lengths differ for
    // Chinese texts: "A名字D" goes with "_KK_".
    std::string text, kinds;
    for (const SinChar& r : list) {
        Engine::AppendUtf8(text, r.c);
        // The flag and the colour must agree. A record with the key colour but no customColor
        // flag, or the reverse, becomes '?' and matches no expected row.
        if (r.customColor && r.color == ZephConfig::uiKeyColor)
            kinds += 'K';
        else if (!r.customColor && r.color == plain)
            kinds += '_';
        else
            kinds += '?';
    }
    return {text, kinds};
}

struct KeyCase {
    const char* name;
    const char* text;
    const char* shown;
    const char* kinds;
};

class KeyMarkupTest : public TextFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMarkupTest, BracesDropAndTheirCharactersTakeTheKeyColour) {
    const KeyCase& c = GetParam();
    PortraitText& row = RowText<PortraitText>();
    // The records are read with no frame in between, so Show itself must have parsed the whole
    // text.
    row.Show(c.text, 1.0f);
    EXPECT_EQ(Records(row.sinCharList, ZephConfig::uiDialogColor),
              std::make_pair(std::string(c.shown), std::string(c.kinds)));
    // The length counts the characters left after the markup is dropped: 4 for "A{名字}D", not 6.
    EXPECT_EQ(row.maxlen, static_cast<int>(row.sinCharList.size()));
    PortraitBox& box = Box();
    box.Show(c.text, 1.0f);
    EXPECT_EQ(Records(box.sinCharList, ZephConfig::uiDialogColor),
              Records(row.sinCharList, ZephConfig::uiDialogColor))
        << "both kinds mark alike";
    // The box keeps one character object for each record, so dropped braces must not leave one
    // behind.
    EXPECT_EQ(box.everyWords.size(), box.sinCharList.size());
}

// The first closing brace ends a span, and an opening brace inside it is an ordinary key
// character. In "a{b c{d}e" the span is "b c{d", five records with the space and the inner brace,
// which gives "_KKKKK_". A brace without its partner stays in the text, and an empty span adds no
// record.
INSTANTIATE_TEST_SUITE_P(Texts, KeyMarkupTest,
                         ::testing::Values(KeyCase{"Name", "A{名字}D", "A名字D", "_KK_"},
                                           KeyCase{"SpacesAndOpeningsInsideAreKey", "a{b c{d}e", "ab c{de",
                                                   "_KKKKK_"},
                                           KeyCase{"UnclosedOpeningIsShownAsWritten", "a{b", "a{b", "___"},
                                           KeyCase{"StrayClosingIsShownAsWritten", "a}b", "a}b", "___"},
                                           KeyCase{"EmptySpan", "{}x", "x", "_"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ColorCase {
    const char* name;
    const char* text;
    const char* shown;
    const char* kinds;  // 'R' red, '_' white
};

class ColorMarkupTest : public TextFixture, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorMarkupTest, ColourCodesColourUpToTheirClose) {
    const ColorCase& c = GetParam();
    // WordBase is added without a label, as only its records are checked. Its plain colour is
    // white, not the dialogue colour of the rows above.
    auto& text = UIObject("Plain").AddComponent<WordBase>();
    text.Show(c.text, 0.0f);
    std::string shown, kinds;
    for (const SinChar& r : text.sinCharList) {
        Engine::AppendUtf8(shown, r.c);
        // As in Records, a flag that disagrees with the colour gives '?'.
        kinds += r.customColor && r.color == Engine::Color::Red()
                     ? 'R'
                     : (!r.customColor && r.color == Engine::Color::White() ? '_' : '?');
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(kinds, c.kinds);
}

// A valid opening is nine characters, "<c#" and six hex digits in either case, and the next ">"
// closes it. So "x<c#FF0000ab>c" shows "xabc" with only "ab" red. If the code is bad, its ">" is
// plain text too, which is why "<c#GG0000a>" keeps all 11 characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorMarkupTest,
    ::testing::Values(ColorCase{"Span", "x<c#FF0000ab>c", "xabc", "_RR_"},
                      ColorCase{"UpperMarkLowerDigits", "<C#ff0000a>", "a", "R"},
                      ColorCase{"UnclosedColoursToTheEnd", "<c#ff0000ab", "ab", "RR"},
                      ColorCase{"BadCodeIsShownAsWritten", "<c#GG0000a>", "<c#GG0000a>", "___________"},
                      ColorCase{"ShortCodeIsShownAsWritten", "a<c#ff00", "a<c#ff00", "________"},
                      ColorCase{"OpeningLast", "ab<", "ab<", "___"}),
    [](const auto& info) { return std::string(info.param.name); });

// The row label: the whole text in the normal label colour, key spans in the key colour inside it.
const std::string N = "[072450]";
const std::string K = "[FF6493]";
// Closes the innermost open colour, so after a key span the text returns to N's colour. Each N and
// K needs its own.
const std::string E = "[-]";

struct RowCase {
    const char* name;
    const char* text;
    std::string label;
};

class DialogRowTest : public TextFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(DialogRowTest, KeySpansAreGathered) {
    DialogText& row = RowText<DialogText>();
    row.Show(GetParam().text, false);
    Frame();
    // One frame is enough to print the whole text when Show gets false, and the finish action must
    // run once, not once per span.
    ASSERT_EQ(finishes, 1);
    EXPECT_EQ(row.uiLabel->Text(), GetParam().label);
}

// Neighbouring key characters share one pair of codes: "A{BC}D" becomes
// "[072450]A[FF6493]BC[-]D[-]". A text that ends in a span ends with two closings, one for the
// span and one for the whole row.
INSTANTIATE_TEST_SUITE_P(Rows, DialogRowTest,
                         ::testing::Values(RowCase{"OneSpan", "A{BC}D", N + "A" + K + "BC" + E + "D" + E},
                                           RowCase{"TwoSpans", "A{B}C{D}E",
                                                   N + "A" + K + "B" + E + "C" + K + "D" + E + "E" + E},
                                           RowCase{"EndsInASpan", "A{BC}", N + "A" + K + "BC" + E + E},
                                           RowCase{"NoSpan", "AB", N + "AB" + E}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFixture, RowAfterClearWordsStartsWithoutTheLastSpan) {
    DialogText& row = RowText<DialogText>();
    // Ends inside a span on purpose: span state kept past ClearWords would put a stray colour code
    // into the next label.
    row.Show("A{BC}", false);
    Frame();
    row.ClearWords();
    EXPECT_EQ(row.uiLabel->Text(), "");
    row.Show("D", false);
    Frame();
    EXPECT_EQ(row.uiLabel->Text(), N + "D" + E);
}

TEST_F(TextFixture, ContinueMarkerSitsRightOfAndBelowTheLastPrintedCharacter) {
    PortraitText& row = RowText<PortraitText>();
    // A position away from the origin shows that the marker is placed relative to the row's own
    // place.
    row.GetTransform().SetLocalPosition({100, 50, 0});
    row.Show("ab", false);
    Frame();
    const Engine::PrintedChar last = row.uiLabel->PrintedChars().back();
    ASSERT_EQ(last.code, U'b');
    const Engine::Vector3 marker = row.GetContinuePos();
    // The marker is 25 right of the last cell's right edge and 15 below its bottom edge. Y grows
    // upwards, so below means subtracting.
    EXPECT_FLOAT_EQ(marker.x, 100 + last.cellMax.x + 25);
    EXPECT_FLOAT_EQ(marker.y, 50 + last.cellMin.y - 15);
}

}  // namespace
}  // namespace TextTest
