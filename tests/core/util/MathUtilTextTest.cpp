// MathUtil's text forms and readers, and its two input limiters.

#include <gtest/gtest.h>

#include <string>

#include "core/util/MathUtil.h"

namespace CoreTest {
namespace {

using Kestrel::MathUtil;

// The writers must give the shortest text that still names the same float, so reading it back
// restores the exact bits. That is why the values are compared with EXPECT_EQ and not with a
// tolerance. Colours are written inside brackets, quaternions and vectors without them.
TEST(MathUtilTextTest, WritersGiveShortestNumbersAndReadersTakeThemBack) {
    const Engine::Color color{1, 0.5f, 0.25f, 0.92156863f};
    EXPECT_EQ(MathUtil::ColorToString(color), "(1,0.5,0.25,0.92156863)");
    const auto colorBack = MathUtil::StringToColor(MathUtil::ColorToString(color));
    ASSERT_TRUE(colorBack) << colorBack.error();
    EXPECT_EQ(colorBack->a, color.a);

    const Engine::Quaternion q{0.1f, -0.2f, 0.3f, 0.9273618f};
    EXPECT_EQ(MathUtil::QuatToString(q), "0.1,-0.2,0.3,0.9273618");
    const auto qBack = MathUtil::ToQuaternion(MathUtil::QuatToString(q));
    ASSERT_TRUE(qBack) << qBack.error();
    EXPECT_EQ(qBack->w, q.w);
    EXPECT_EQ(qBack->y, q.y);

    EXPECT_EQ(MathUtil::Vector2ToString({3, -1.5f}), "3,-1.5");
    // Small values come out in exponent form, so the reader has to accept "1e-05" as well as plain
    // decimals.
    EXPECT_EQ(MathUtil::Vector3ToString({1e-5f, 2, 3}), "1e-05,2,3");
    const auto v3 = MathUtil::ToVector3(MathUtil::Vector3ToString({1e-5f, 2, 3}));
    ASSERT_TRUE(v3) << v3.error();
    EXPECT_EQ(v3->x, 1e-5f);
    // The separator can be chosen by the caller. Parts beyond those needed are ignored: "4|5|6"
    // gives (4, 5).
    const auto v2 = MathUtil::ToVector2("4|5|6", '|');
    ASSERT_TRUE(v2) << v2.error();
    EXPECT_EQ(*v2, Engine::Vector2(4, 5));
}

TEST(MathUtilTextTest, ReadersRefuseTooFewPartsAndPartsThatAreNoNumbers) {
    // An empty part is refused like a word is: "1,,3" has three parts, but the middle one is no
    // number.
    for (const char* text : {"1,2", "1,x,3", "1,,3", ""}) EXPECT_FALSE(MathUtil::ToVector3(text)) << text;
    EXPECT_FALSE(MathUtil::ToVector2("7"));
    EXPECT_FALSE(MathUtil::ToQuaternion("1,2,3"));
    EXPECT_FALSE(MathUtil::StringToColor("("));
    EXPECT_FALSE(MathUtil::StringToColor("(1,2,3)"));
}

struct Vec3TextCase {
    const char* text;
    Engine::Vector3 expected;
};

class GetVec3ByStringTest : public ::testing::TestWithParam<Vec3TextCase> {};

// A wrong number of parts is no error here: the call succeeds and holds the zero vector, where
// ToVector3 refuses. Brackets are optional, and spaces around them or after a comma do no harm.
TEST_P(GetVec3ByStringTest, ThreePartsGiveTheVectorAnythingElseZero) {
    const auto v = MathUtil::GetVec3ByString(GetParam().text);
    ASSERT_TRUE(v) << v.error();
    EXPECT_EQ(*v, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, GetVec3ByStringTest,
                         ::testing::Values(Vec3TextCase{"(1, 2, 3)", {1, 2, 3}},
                                           Vec3TextCase{"  (-1,0.5,9)  ", {-1, 0.5f, 9}},
                                           Vec3TextCase{"1,2", {}}, Vec3TextCase{"1,2,3,4", {}},
                                           Vec3TextCase{"", {}}, Vec3TextCase{"( )", {}}));

// Three parts that do not parse still fail, so a caller has to check the result before reading it.
TEST(GetVec3ByStringTest, ThreePartsThatAreNoNumbersAreAnError) {
    EXPECT_FALSE(MathUtil::GetVec3ByString("(1,a,3)"));
}

struct LimitCase {
    const char* src;
    int32_t min, max;
    const char* expected;
};

class LimitNumberStringTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitNumberStringTest, LeadingDigitsWithinTheLimits) {
    EXPECT_EQ(MathUtil::LimitNumberString(GetParam().src, GetParam().min, GetParam().max),
              GetParam().expected);
}

// The leading digits are read, then clamped: "12ab" gives 12 and is cut to 10, "3" is raised to 5.
// Digits after the first other character do not count, so "007x9" is 7. Without leading digits the
// answer is empty, not the minimum. A number too long for int32_t ends at the maximum and does not
// wrap.
INSTANTIATE_TEST_SUITE_P(Texts, LimitNumberStringTest,
                         ::testing::Values(LimitCase{"12ab", 5, 10, "10"}, LimitCase{"3", 5, 10, "5"},
                                           LimitCase{"007x9", 0, 100, "7"}, LimitCase{" ", 5, 10, ""},
                                           LimitCase{"", 5, 10, ""}, LimitCase{"ab", 5, 10, ""},
                                           LimitCase{"99999999999999999999999", 0, 2147483647,
                                                     "2147483647"}));

struct ByteCase {
    const char* src;
    int32_t maxBytes;
    const char* expected;
};

class LimitStringByByteTest : public ::testing::TestWithParam<ByteCase> {};

TEST_P(LimitStringByByteTest, IdeographsCountTwoAndTheOneReachingTheLimitStays) {
    EXPECT_EQ(MathUtil::LimitStringByByte(GetParam().src, GetParam().maxBytes), GetParam().expected);
}

// Characters are taken until their sum reaches the limit, and the one that reaches it is kept
// whole. With limit 3, 一 makes 2 and 二 makes 4, so both stay and 三 is cut. The é counts one,
// although UTF-8 stores it in two bytes. A lone space gives an empty string.
INSTANTIATE_TEST_SUITE_P(Texts, LimitStringByByteTest,
                         ::testing::Values(ByteCase{"一二三", 3, "一二"}, ByteCase{"一二三", 4, "一二"},
                                           ByteCase{"abc", 2, "ab"}, ByteCase{"a一b", 2, "a一"},
                                           ByteCase{"éa", 1, "é"}, ByteCase{"abc", 10, "abc"},
                                           ByteCase{" ", 5, ""}, ByteCase{"", 5, ""}));

}  // namespace
}  // namespace CoreTest
