/*
 * Checks the parser that turns bracket tags in a text into styles. It yields a list of characters,
 * each with an index into a table of styles and the range of source bytes it came from. The case
 * table compares the visible text and the styles, and single tests cover alpha, markup switched
 * off and damaged UTF-8. The last test uses the source ranges to prove that long, deep and random
 * texts lose nothing. The rule behind them all is that a tag takes effect only when it has a
 * partner, and otherwise stays visible as text.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Utf8Reader.h"

namespace {

using Engine::MarkupText;
using Engine::ParseMarkup;

std::string Plain(const MarkupText& m) {
    std::string out;
    for (const auto& c : m.chars) Engine::AppendUtf8(out, c.code);
    return out;
}

// One letter per character: r/g/w for red, green or untinted colour, then B for bold and U for underline.
std::string Looks(const MarkupText& m) {
    std::string out;
    for (const auto& c : m.chars) {
        // Characters do not hold their style but an index into the shared table, so it has to be
        // looked up here.
        const auto& s = m.styles[c.style];
        out += s.color == Engine::Color::Red() ? 'r' : s.color == Engine::Color::Green() ? 'g' : 'w';
        if (s.Bold()) out += 'B';
        if (s.Underline()) out += 'U';
        out += ' ';
    }
    return out;
}

struct MarkupCase {
    const char* what;
    std::string text;
    std::string plain;
    std::string looks;
};

// The test framework finds this by overload and prints the short description in place of the raw
// strings.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.what; }

class MarkupCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupCases, PairedTagsStyleAndEverythingElseShowsAsText) {
    const auto& c = GetParam();
    MarkupText m;
    ParseMarkup(c.text, true, m);
    EXPECT_EQ(Plain(m), c.plain) << c.what;
    // Cases whose looks are left empty are checked for their visible text only.
    if (!c.looks.empty()) {
        EXPECT_EQ(Looks(m), c.looks) << c.what;
    }
}

// A closing tag pairs with the nearest opener still waiting. In the nested case b is green, the
// first [-] brings back red for c, and the second ends the colour before d. With two openers and
// one closer, the inner opener is used and the outer one stays as three plain characters, hence "w
// w w wB". A line break counts as a character and has a style too.
INSTANTIATE_TEST_SUITE_P(
    Markup, MarkupCases,
    ::testing::Values(
        MarkupCase{"colour", "[ff0000]ab[-]c", "abc", "r r w "},
        MarkupCase{"upper-case digits", "[FF0000]a[-]", "a", "r "},
        MarkupCase{"nested colours go back to the outer one", "[ff0000]a[00ff00]b[-]c[-]d", "abcd", "r g r w "},
        MarkupCase{"bold and underline may cross", "[b]a[u]b[/b]c[/u]", "abc", "wB wBU wU "},
        MarkupCase{"colour runs across a line break", "[ff0000]a\nb[-]", "a\nb", "r r r "},
        MarkupCase{"an opening tag never closed", "[ff0000]red", "[ff0000]red", ""},
        MarkupCase{"a closing tag never opened", "x[-]y[/b]z[/u]", "x[-]y[/b]z[/u]", ""},
        MarkupCase{"closing before opening", "[/b]a[b]", "[/b]a[b]", ""},
        MarkupCase{"the unpaired one of two openers", "[b][b]x[/b]", "[b]x", "w w w wB "},
        MarkupCase{"unknown tags", "[i]x[/i][url=a]y[sub]", "[i]x[/i][url=a]y[sub]", ""},
        MarkupCase{"not a colour", "[ff00zz]a[-] [ff00]b[-] [ff0000f]c[-]", "[ff00zz]a[-] [ff00]b[-] [ff0000f]c[-]", ""},
        MarkupCase{"a colour with its alpha", "[ff0000ff]a[-]b", "ab", "r w "},
        MarkupCase{"brackets around a tag", "[[b]x[/b]]", "[x]", "w wB w "},
        MarkupCase{"a bracket left open", "[b]x[/b", "[b]x[/b", ""},
        MarkupCase{"empty brackets", "[]", "[]", ""},
        MarkupCase{"Chinese inside tags", "[00ff00]你好[-]世界", "你好世界", "g g w w "}),
    [](const auto& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "upper-case digits" becomes
        // "upper_case_digits". The descriptions must stay distinct after this replacement.
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(MarkupTest, AClearColourKeepsItsAlpha) {
    MarkupText m;
    // Eight digits carry the alpha in the last two. Character 0 is inside the tag and character 3,
    // the x, is behind it, so the fully clear colour must neither be replaced by a default nor
    // leak out.
    ParseMarkup("[00000000]gap[-]x", true, m);
    ASSERT_EQ(m.chars.size(), 4u);
    EXPECT_EQ(m.styles[m.chars[0].style].color, Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(m.styles[m.chars[3].style].color, Engine::Color::White());
}

TEST(MarkupTest, WithMarkupOffBracketsAreText) {
    MarkupText m;
    ParseMarkup("[b]x[/b]", false, m);
    EXPECT_EQ(Plain(m), "[b]x[/b]");
    // Without markup the one default style is enough for all characters.
    EXPECT_EQ(m.styles.size(), 1u);
}

TEST(MarkupTest, DamagedUtf8KeepsOneCharacterPerBadByte) {
    MarkupText m;
    // The literal is split because the b would otherwise be read as another hex digit of \xff. The
    // result is a, one bad byte, b, and two more for the unfinished sequence: five characters.
    ParseMarkup("a\xff" "b\xe4\xb8", true, m);  // a stray byte, then a sequence cut short
    ASSERT_EQ(m.chars.size(), 5u);
    EXPECT_EQ(m.chars[1].code, Engine::kReplacementCharacter);
    EXPECT_EQ(m.chars[3].code, Engine::kReplacementCharacter);
    EXPECT_EQ(m.chars[4].code, Engine::kReplacementCharacter);
}

// Whether `gap` is nothing but tags, as written; counts them by family (colour, bold, underline),
// +1 for an opening and -1 for a closing one.
bool OnlyTags(std::string_view gap, int (&balance)[3]) {
    while (!gap.empty()) {
        const size_t close = gap.find(']');
        // Anything but a complete bracket pair right at the front means that visible text was left
        // out.
        if (gap[0] != '[' || close == std::string_view::npos) return false;
        const std::string_view inner = gap.substr(1, close - 1);
        const bool hex = inner.size() == 6 && inner.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
        if (hex) ++balance[0];
        else if (inner == "-") --balance[0];
        else if (inner == "b") ++balance[1];
        else if (inner == "/b") --balance[1];
        else if (inner == "u") ++balance[2];
        else if (inner == "/u") --balance[2];
        else return false;
        // Goes on to the next tag, as several may stand side by side. The counts are kept by the
        // caller and add up over all gaps of one text.
        gap.remove_prefix(close + 1);
    }
    return true;
}

// Whatever the text, every byte is printed or belongs to a tag that took effect: between two printed
// characters only whole tags are left out, and only as many closing tags as opening ones.
TEST(MarkupTest, HostileTextsLoseNoByte) {
    // Long runs of brackets test unpaired tags in bulk, and the nested pairs below go 70000 deep,
    // which a parser using one call per level might not survive.
    std::vector<std::string> texts = {std::string(5000, '['), std::string(3000, ']'), "[b]" + std::string(70000, 'x'),
                                      std::string(70000, '[') + "b]"};
    std::string deep;
    for (int i = 0; i < 70000; ++i) deep += "[b]";
    for (int i = 0; i < 70000; ++i) deep += "[/b]";
    texts.push_back(deep);
    // The fixed seed produces the same texts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Besides tag characters it holds the three bytes of one Chinese character. They are drawn
    // singly, so most often they form broken sequences.
    const std::string alphabet = "[]-/bu0f\xe4\xb8\xad";
    for (int t = 0; t < 50; ++t) {
        std::string s;
        for (int i = 0; i < 200; ++i) s += alphabet[random() % alphabet.size()];
        texts.push_back(s);
    }
    for (const std::string& text : texts) {
        MarkupText m;
        ParseMarkup(text, true, m);
        // The end of the last printed character's bytes. For "[b]x[/b]" the gap 0 to 3 is the
        // opening tag, x covers 3 to 4, and the rest is the closing tag, which brings the count
        // back to 0.
        size_t at = 0;
        int balance[3] = {0, 0, 0};
        for (const auto& c : m.chars) {
            // Characters must come in source order without overlap; otherwise the unsigned length
            // below would wrap around.
            ASSERT_LE(at, c.source);
            ASSERT_TRUE(OnlyTags(std::string_view(text).substr(at, c.source - at), balance)) << "bytes lost at " << at;
            at = c.sourceEnd;
        }
        // Tags behind the last printed character, or a text that prints nothing at all, are
        // covered only by this check.
        ASSERT_TRUE(OnlyTags(std::string_view(text).substr(at), balance));
        EXPECT_EQ(balance[0], 0);
        EXPECT_EQ(balance[1], 0);
        EXPECT_EQ(balance[2], 0);
    }
}

}  // namespace
