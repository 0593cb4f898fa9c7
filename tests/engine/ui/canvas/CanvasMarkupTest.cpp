/*
 * Runs the colour markup parser over a table of strings and checks both the text left after the
 * tags are removed and the colour found at chosen places in it. Paired tags vanish and colour what
 * they enclose, while unpaired or malformed ones stay as ordinary text.
 */
#include "engine/ui/canvas/CanvasMarkup.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Engine::Color;

struct Probe {
    // A byte offset into the stripped text, not into the source string; a Chinese character here
    // takes three bytes in UTF-8.
    uint32_t offset;
    std::optional<Color> color;  // none: outside colour tags
};

struct MarkupCase {
    const char* name;
    std::string text;
    std::string plain;
    std::vector<Probe> probes;
};

std::ostream& operator<<(std::ostream& os, const MarkupCase& c) { return os << c.name; }

class CanvasMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(CanvasMarkupTest, StripsPairedTagsAndColoursWhatTheyEnclose) {
    const MarkupCase& c = GetParam();
    Engine::CanvasRichText rich;
    // Old content is put in first, so the parser must replace the text and not append to it.
    rich.plain = "left over";
    Engine::ParseCanvasMarkup(c.text, rich);
    EXPECT_EQ(rich.plain, c.plain);
    for (const Probe& p : c.probes) {
        const Color* got = rich.TagColorAt(p.offset);
        // Whether a colour exists is settled first, as a null result means no tag covers the
        // offset and both sides are dereferenced below.
        ASSERT_EQ(got != nullptr, p.color.has_value()) << "offset " << p.offset;
        if (got) {
            EXPECT_EQ(*got, *p.color) << "offset " << p.offset;
        }
    }
}

// The alpha of 128 / 255 is hex 80 from the eight-digit tag, and the 204 / 255 in the gold is hex
// CC.
const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kHalfGreen{0, 1, 0, 128 / 255.0f}, kGold{1, 204 / 255.0f, 0};

// In the nested case the inner colour holds for b alone and the outer one returns for c. A closing
// tag pairs with the nearest open one: in the case with an unpaired outer tag, the first tag stays
// as 15 bytes of text, so a is at offset 15 without colour and b at 16 is green.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasMarkupTest,
    ::testing::Values(
        MarkupCase{"Plain", "plain <b>", "plain <b>", {{0, std::nullopt}, {8, std::nullopt}}},
        MarkupCase{"OneRun", "a<color=#FF0000>bc</color>d", "abcd",
                   {{0, std::nullopt}, {1, kRed}, {2, kRed}, {3, std::nullopt}}},
        MarkupCase{"NestedWithAlpha", "<color=#ff0000>a<color=#00FF0080>b</color>c</color>", "abc",
                   {{0, kRed}, {1, kHalfGreen}, {2, kRed}}},
        MarkupCase{"ChineseRun", "<color=#FFCC00>话题</color>。", "话题。",
                   {{0, kGold}, {3, kGold}, {6, std::nullopt}}},
        MarkupCase{"OpenWithoutClose", "<color=#FF0000>x", "<color=#FF0000>x", {{15, std::nullopt}}},
        MarkupCase{"CloseWithoutOpen", "a</color>", "a</color>", {{0, std::nullopt}}},
        MarkupCase{"FiveDigitsAreText", "<color=#FF000>x</color>", "<color=#FF000>x</color>", {{14, std::nullopt}}},
        MarkupCase{"OuterOpenUnpaired", "<color=#FF0000>a<color=#00FF00>b</color>", "<color=#FF0000>ab",
                   {{0, std::nullopt}, {15, std::nullopt}, {16, kGreen}}},
        MarkupCase{"EmptyRunAtTheEnd", "ab<color=#FF0000></color>", "ab", {{1, std::nullopt}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
