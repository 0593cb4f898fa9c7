/*
 * Covers the conversion between float and 8-bit colours, colour arithmetic, and reading and
 * writing hex text. Valid and invalid texts run as two separate tables, since the first compares a
 * colour and the second an error message.
 */
#include "engine/math/HexColor.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

TEST(ColorTest, Color32RoundsAndClampsChannels) {
    // Channels are clamped to 0..1 first and then rounded, not cut: 0.5 * 255 is 127.5 and becomes
    // 128.
    EXPECT_EQ(Color32(Color(1.5f, -1.0f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    EXPECT_EQ(Color32(200, 100, 0, 50).ToColor(), Color(200 / 255.0f, 100 / 255.0f, 0.0f, 50 / 255.0f));
    EXPECT_EQ(Color32(Color32(13, 77, 254, 1).ToColor()), Color32(13, 77, 254, 1));
}

TEST(ColorTest, ArithmeticAndLerp) {
    EXPECT_EQ(Color::White() * Color::Red(), Color::Red());
    // Sums are not clamped: the two alphas of 1 add up to 2.
    EXPECT_EQ(Color::Red() + Color::Green(), Color(1, 1, 0, 2));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color::Gray());
    // The factor is clamped to 1. Without that, alpha would run from 1 past 0 to -2.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::Clear(), 3.0f), Color::Clear());
}

struct HexCase {
    std::string text;
    Color32 expected;
};

class HexParseTest : public ::testing::TestWithParam<HexCase> {};

// Six digits give an alpha of 255; the "#" is optional and letter case does not matter.
TEST_P(HexParseTest, ReadsSixOrEightDigits) {
    Result<Color32> parsed = ParseHexColor(GetParam().text);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(*parsed, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HexParseTest,
                         ::testing::Values(HexCase{"FF8000", {255, 128, 0, 255}},
                                           HexCase{"#ff8000", {255, 128, 0, 255}},
                                           HexCase{"0a0B0c80", {10, 11, 12, 128}},
                                           HexCase{"#00000000", {0, 0, 0, 0}}));

class HexRejectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(HexRejectTest, RejectsBadText) {
    Result<Color32> parsed = ParseHexColor(GetParam());
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find(GetParam()), std::string::npos);
}

// Covers wrong lengths, digits outside hex, and a space, a sign or a second "#", which a lenient
// number parser might let through.
INSTANTIATE_TEST_SUITE_P(Cases, HexRejectTest,
                         ::testing::Values("", "#", "FFF", "#12345", "1234567", "GG0000", "12 456",
                                           "##FF0000", "+1FF00", "FF00FF00FF"));

TEST(ColorTest, FormatsUpperCaseWithoutHash) {
    EXPECT_EQ(FormatHexColor({255, 10, 0, 128}), "FF0A00");
    EXPECT_EQ(FormatHexColor({255, 10, 0, 128}, true), "FF0A0080");
    // The flag keeps the alpha in the text; without it, 4 would come back as 255.
    EXPECT_EQ(*ParseHexColor(FormatHexColor({1, 2, 3, 4}, true)), Color32(1, 2, 3, 4));
}

}  // namespace
}  // namespace Engine
