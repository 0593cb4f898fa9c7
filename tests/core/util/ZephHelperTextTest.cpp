// Markup of the two UI toolkits and vectors read from text.

#include <gtest/gtest.h>

#include "core/util/ZephHelper.h"
#include "data/saves/SaveService.h"
#include "support/ConsoleCapture.h"

namespace Zeph {
namespace {

const Engine::Color kRed = Engine::Color::Red();
const Engine::Color kWhite = Engine::Color::White();

TEST(ZephHelperText, Markup) {
    EXPECT_EQ(ZephHelper::WrapLine("a<n>b<n>c"), "a\nb\nc");
    EXPECT_EQ(ZephHelper::WrapLine(""), "");
    EXPECT_EQ(ZephHelper::BoldText(""), "");
    EXPECT_EQ(ZephHelper::BoldText("x"), "[b]x[/b]");
    EXPECT_EQ(ZephHelper::UnderLineText(""), "");
    EXPECT_EQ(ZephHelper::UnderLineText("x"), "[u]x[/u]");
    EXPECT_EQ(ZephHelper::ColorTextWidget("", kRed), "[FF0000][-]");
    EXPECT_EQ(ZephHelper::ColorTextCanvas("hi", Engine::Color(0.5f, 2.0f, -1.0f)),
              "<color=#80FF00>hi</color>");
    EXPECT_EQ(ZephHelper::FormatColorText("a{b}c", kWhite, kRed), "[FFFFFF]a[FF0000]b[-]c[-]");
    EXPECT_EQ(ZephHelper::FormatColorText("", kWhite, kRed), "");
    EXPECT_EQ(ZephHelper::TrimText("  a\nb\n  "), "ab");
    EXPECT_EQ(ZephHelper::UnWrapSpace("a b"), "a\u00A0b");
}

TEST(ZephHelperText, IndentFollowsTheSettingsLanguage) {
    EngineTest::GameEngine engine;
    const std::string indent = "[00000000]空空[-]";
    SaveService::Language(ELanguageName::英语);
    EXPECT_EQ(ZephHelper::IndentText("a\nb"), "a\nb");
    SaveService::Language(ELanguageName::繁体中文);
    EXPECT_EQ(ZephHelper::IndentText("a\nb"), indent + "a\n" + indent + "b");
}

TEST(ZephHelperText, Vectors) {
    const auto pos = ZephHelper::TranslatePosString("2,3", -1);
    EXPECT_FLOAT_EQ(pos.x, -2);
    EXPECT_FLOAT_EQ(pos.y, 3);
    EXPECT_FLOAT_EQ(pos.z, 0);
    const auto lenient = ZephHelper::TranslatePosString("x, 4.5", 1);
    EXPECT_FLOAT_EQ(lenient.x, 0);
    EXPECT_FLOAT_EQ(lenient.y, 4.5f);
    EXPECT_FLOAT_EQ(ZephHelper::TranslatePosString("7", 1).y, 0);  // a missing part counts as 0

    EXPECT_FLOAT_EQ(ZephHelper::TransVector3("1")->x, 1);
    const auto three = ZephHelper::TransVector3("1, -2,3.5");
    ASSERT_TRUE(three);
    EXPECT_FLOAT_EQ(three->y, -2);
    EXPECT_FLOAT_EQ(three->z, 3.5f);
    const auto four = ZephHelper::TransVector3("1,2,3,4");
    ASSERT_TRUE(four);
    EXPECT_FLOAT_EQ(four->x, 0);
    EXPECT_FALSE(ZephHelper::TransVector3("1,a"));

    const auto two = ZephHelper::TransVector2("5,6,7");
    ASSERT_TRUE(two);
    EXPECT_FLOAT_EQ(two->x, 5);
    EXPECT_FLOAT_EQ(two->y, 6);
    EXPECT_FALSE(ZephHelper::TransVector2("5"));
    EXPECT_FALSE(ZephHelper::TransVector2("5,b"));
}

}  // namespace
}  // namespace Zeph
