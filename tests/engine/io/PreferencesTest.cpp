#include "engine/io/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/io/FileSystem.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

TEST(PreferencesTest, ValuesSurviveAReload) {
    TempFolder dir;
    const std::string file = dir / "prefs.json";
    {
        Preferences prefs(file);
        ASSERT_TRUE(prefs.SetString("玩家名", "小明 \"引号\"\n"));
        ASSERT_TRUE(prefs.SetInt("min", INT32_MIN));
        ASSERT_TRUE(prefs.SetInt("max", INT32_MAX));
        ASSERT_TRUE(prefs.SetString("", "empty key"));
        ASSERT_TRUE(prefs.SetInt("volume", 3));
        ASSERT_TRUE(prefs.SetInt("volume", 7));
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetString("玩家名"), "小明 \"引号\"\n");
    EXPECT_EQ(prefs.GetInt("min"), INT32_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT32_MAX);
    EXPECT_EQ(prefs.GetString(""), "empty key");
    EXPECT_EQ(prefs.GetInt("volume"), 7);
    EXPECT_EQ(FileSystem::List(dir.Path(), "*", FileSystem::EntryKind::Both).value(),
              std::vector<std::string>{"prefs.json"});
}

TEST(PreferencesTest, AValueReadAsTheOtherTypeGivesTheDefault) {
    TempFolder dir;
    Preferences prefs(dir / "prefs.json");
    ASSERT_TRUE(prefs.SetInt("number", 5));
    ASSERT_TRUE(prefs.SetString("text", "5"));
    EXPECT_EQ(prefs.GetString("number", "d"), "d");
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetString("absent", "d"), "d");
    EXPECT_EQ(prefs.GetInt("absent", -1), -1);
    // Changing the type replaces the value.
    ASSERT_TRUE(prefs.SetString("number", "five"));
    EXPECT_EQ(prefs.GetInt("number", -1), -1);
    EXPECT_EQ(prefs.GetString("number"), "five");
}

TEST(PreferencesTest, HandEditedNumbersOutsideTheIntRangeGiveTheDefault) {
    TempFolder dir;
    ASSERT_TRUE(FileSystem::Write(dir / "prefs.json",
                                  R"({"big": 2147483648, "small": -2147483649, "huge": 18446744073709551615,
                                      "real": 1.5, "ok": -12, "list": [1]})"));
    Preferences prefs(dir / "prefs.json");
    for (const char* key : {"big", "small", "huge", "real", "list"}) {
        EXPECT_TRUE(prefs.HasKey(key));
        EXPECT_EQ(prefs.GetInt(key, 99), 99) << key;
    }
    EXPECT_EQ(prefs.GetInt("ok"), -12);
}

TEST(PreferencesTest, DeletionsArePersisted) {
    TempFolder dir;
    const std::string file = dir / "prefs.json";
    {
        Preferences prefs(file);
        ASSERT_TRUE(prefs.SetInt("a", 1));
        ASSERT_TRUE(prefs.SetInt("b", 2));
        ASSERT_TRUE(prefs.DeleteKey("a"));
        ASSERT_TRUE(prefs.DeleteKey("never set"));
        EXPECT_FALSE(prefs.HasKey("a"));
    }
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        ASSERT_TRUE(prefs.DeleteAll());
    }
    EXPECT_FALSE(Preferences(file).HasKey("b"));
}

TEST(PreferencesTest, MissingFileIsEmptyAndOnlyAChangeCreatesIt) {
    TempFolder dir;
    Preferences prefs(dir / "prefs.json");
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_TRUE(prefs.DeleteKey("a"));
    ASSERT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(FileSystem::FileExists(dir / "prefs.json"));
    ASSERT_TRUE(prefs.SetInt("a", 1));
    EXPECT_TRUE(FileSystem::FileExists(dir / "prefs.json"));
}

class PreferencesDamagedFileTest : public testing::TestWithParam<std::string> {};

TEST_P(PreferencesDamagedFileTest, ReadsAsEmptyAndStaysUntilTheNextSet) {
    TempFolder dir;
    const std::string file = dir / "prefs.json";
    ASSERT_TRUE(FileSystem::Write(file, GetParam()));
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", 4), 4);
    ASSERT_TRUE(prefs.DeleteKey("a"));
    ASSERT_TRUE(prefs.DeleteAll());
    EXPECT_EQ(FileSystem::ReadText(file).value(), GetParam());

    ASSERT_TRUE(prefs.SetInt("b", 2));
    Preferences reloaded(file);
    EXPECT_EQ(reloaded.GetInt("b"), 2);
    EXPECT_FALSE(reloaded.HasKey("a"));
}

INSTANTIATE_TEST_SUITE_P(Damages, PreferencesDamagedFileTest,
                         testing::Values(std::string(R"({"a": 1)"), std::string("[1, 2]"),
                                         std::string("\"a\""), std::string("{\"a\": \"\xff\"}"),
                                         std::string("\0\0\0", 3), std::string()));

TEST(PreferencesTest, TextThatIsNotUtf8IsRefusedAndChangesNothing) {
    TempFolder dir;
    const std::string file = dir / "prefs.json";
    Preferences prefs(file);
    ASSERT_TRUE(prefs.SetInt("kept", 1));
    EXPECT_FALSE(prefs.SetString("bad", "\xc3("));
    EXPECT_FALSE(prefs.SetInt("\xff", 2));
    EXPECT_FALSE(prefs.HasKey("bad"));
    EXPECT_FALSE(prefs.HasKey("\xff"));
    ASSERT_TRUE(prefs.SetInt("later", 3));  // later saves still work
    Preferences reloaded(file);
    EXPECT_EQ(reloaded.GetInt("kept"), 1);
    EXPECT_EQ(reloaded.GetInt("later"), 3);
}

TEST(PreferencesTest, AnUnwritableFileIsReportedButTheSessionKeepsTheValue) {
    TempFolder dir;
    Preferences prefs(dir / "missing/prefs.json");
    auto set = prefs.SetInt("a", 1);
    ASSERT_FALSE(set);
    EXPECT_NE(set.error().find("missing"), std::string::npos) << set.error();
    EXPECT_EQ(prefs.GetInt("a"), 1);
}

}  // namespace
}  // namespace Engine
