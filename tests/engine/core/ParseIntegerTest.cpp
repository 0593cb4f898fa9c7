/*
 * Checks that text turns into an integer only when the whole of it is a number that fits the asked
 * type. A table of texts runs through the 32-bit reading, and a separate test asks for other
 * widths.
 */
#include "engine/core/ParseInteger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {
namespace {

// An empty value means the text must be refused.
struct Case {
    std::string_view text;
    std::optional<int32_t> value;
};

class ParseIntegerTest : public testing::TestWithParam<Case> {};

TEST_P(ParseIntegerTest, ReadsTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInteger<int32_t>(GetParam().text), GetParam().value)
        << "text: '" << GetParam().text << "'";
}

// Space around the number and one leading sign are fine; space inside it is not. The limits are
// tried on both sides: 2147483647 fits, 2147483648 does not. The last text carries its length, 3,
// so the view does not end at the zero byte, and its literal is split to keep the 2 out of the
// octal escape.
INSTANTIATE_TEST_SUITE_P(Texts, ParseIntegerTest,
                         testing::Values(Case{"1800000", 1800000}, Case{" \t42\r\n", 42}, Case{"+7", 7},
                                         Case{"-7", -7}, Case{"-2147483648", INT32_MIN},
                                         Case{"2147483647", INT32_MAX}, Case{"2147483648", std::nullopt},
                                         Case{"", std::nullopt}, Case{"  ", std::nullopt},
                                         Case{"+", std::nullopt}, Case{"+-1", std::nullopt},
                                         Case{"--1", std::nullopt}, Case{"4 2", std::nullopt},
                                         Case{"42kB", std::nullopt}, Case{"0x10", std::nullopt},
                                         Case{"1.5", std::nullopt},
                                         Case{std::string_view("4\0"
                                                               "2",
                                                               3),
                                              std::nullopt}));

// The first number needs more than 32 bits. A negative one is refused for an unsigned type and
// does not wrap.
TEST(ParseIntegerWideTest, TakesTheRangeOfTheAskedType) {
    EXPECT_EQ(ParseInteger<int64_t>("16318340000"), 16318340000);
    EXPECT_EQ(ParseInteger<uint32_t>("-1"), std::nullopt);
}

}  // namespace
}  // namespace Engine
