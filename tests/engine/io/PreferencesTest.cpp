/*
 * Exercises Preferences as a key-value store backed by one JSON file. Values are often written
 * through one object and read through another on the same path, so that the file is checked and
 * not just memory. The plain tests cover types, ranges, deletions and refused text. Those on
 * PreferencesWithEngineTest collect log warnings and follow a damaged file: it reads as empty,
 * stays untouched until a set, and is then moved to a dated copy before new content is written.
 */
#include "engine/io/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "engine/io/ReadableFile.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/NestedJson.h"
#include "engine/time/Time.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

TEST(PreferencesTest, ValuesSurviveAReload) {
    TempFolder dir;
    const std::string file = dir / "prefs.json";
    {
        Preferences prefs(file);
        // Quotes and the newline must be escaped in JSON, and the key is not ASCII; both have to
        // come back byte for byte.
        ASSERT_TRUE(prefs.SetString("玩家名", "小明 \"引号\"\n"));
        ASSERT_TRUE(prefs.SetInt("min", INT32_MIN));
        ASSERT_TRUE(prefs.SetInt("max", INT32_MAX));
        ASSERT_TRUE(prefs.SetString("", "empty key"));
        ASSERT_TRUE(prefs.SetInt("volume", 3));
        // Replaces the 3, so the reload gives 7.
        ASSERT_TRUE(prefs.SetInt("volume", 7));
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetString("玩家名"), "小明 \"引号\"\n");
    EXPECT_EQ(prefs.GetInt("min"), INT32_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT32_MAX);
    EXPECT_EQ(prefs.GetString(""), "empty key");
    EXPECT_EQ(prefs.GetInt("volume"), 7);
    // The folder holds nothing but the file itself, so a save leaves no helper file behind.
    EXPECT_EQ(FileSystem::List(dir.Path(), "*", FileSystem::EntryKind::Both).value(),
              std::vector<std::string>{"prefs.json"});
}

TEST(PreferencesTest, AValueReadAsTheOtherTypeGivesTheDefault) {
    TempFolder dir;
    Preferences prefs(dir / "prefs.json");
    ASSERT_TRUE(prefs.SetInt("number", 5));
    // The text looks like a number, yet it is not converted: GetInt gives the default -1 and not
    // 5.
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
    // 2147483648 and -2147483649 lie one past INT32_MAX and INT32_MIN. 18446744073709551615 is the
    // largest 64-bit unsigned value and would turn into -1 if it were simply cut to 32 bits.
    ASSERT_TRUE(FileSystem::Write(dir / "prefs.json",
                                  R"({"big": 2147483648, "small": -2147483649, "huge": 18446744073709551615,
                                      "real": 1.5, "ok": -12, "list": [1]})"));
    Preferences prefs(dir / "prefs.json");
    for (const char* key : {"big", "small", "huge", "real", "list"}) {
        // The entry still exists; it just has no value that can be given as an int.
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
        // Deleting a key that is not there counts as success.
        ASSERT_TRUE(prefs.DeleteKey("never set"));
        EXPECT_FALSE(prefs.HasKey("a"));
    }
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        ASSERT_TRUE(prefs.DeleteAll());
    }
    // Another object reads the file anew, so DeleteAll must have reached the disk.
    EXPECT_FALSE(Preferences(file).HasKey("b"));
}

TEST(PreferencesTest, MissingFileIsEmptyAndOnlyAChangeCreatesIt) {
    TempFolder dir;
    Preferences prefs(dir / "prefs.json");
    EXPECT_FALSE(prefs.HasKey("a"));
    // Neither deletion finds anything to remove, so both succeed without writing a file.
    ASSERT_TRUE(prefs.DeleteKey("a"));
    ASSERT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(FileSystem::FileExists(dir / "prefs.json"));
    ASSERT_TRUE(prefs.SetInt("a", 1));
    EXPECT_TRUE(FileSystem::FileExists(dir / "prefs.json"));
}

struct Damage {
    const char* name;
    std::string text;
    std::string named;  // what the warning names besides the file
};

// GoogleTest finds this overload by argument-dependent lookup and prints the short name instead of
// the struct's content, whose text can hold 100000 nested levels.
void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.name;
}

// A running engine, whose log receives the warnings and whose clock dates the copies set aside.
class PreferencesWithEngineTest : public testing::Test {
protected:
    // Subscribes in the body, when all members are built: warnings is declared after engine and
    // must exist before the handler can add to it.
    PreferencesWithEngineTest() {
        engine.GetRuntime().GetLog().Subscribe([this](const LogEntry& e) {
            if (e.type == LogType::Warning) warnings.push_back(e.text);
        });
    }

    // Static, because it is called while the members are still being initialised; it gets dir as
    // an argument for the same reason.
    static RuntimeOptions Options(const TempFolder& dir) {
        RuntimeOptions options = EngineTest::Quiet();
        options.paths.persistentData = dir / "persistent";
        return options;
    }
    // The name a copy made now gets.
    static std::string CopyName() {
        // For example, 4 March 2026 at 05:06:07 gives prefs.json.damaged-20260304-050607. The zero
        // padding keeps the names in order of time when they are sorted as text.
        const auto t = Time::LocalNow().Split();
        return fmt::format("prefs.json.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", t.year, t.month, t.day,
                           t.hour, t.minute, t.second);
    }
    std::vector<std::string> Copies() const {
        return FileSystem::List(dir.Path(), "prefs.json.damaged-*", FileSystem::EntryKind::Files).value();
    }

    // Must stay the first member: engine and file are built from it, and members are initialised
    // in the order of their declaration.
    TempFolder dir;
    HeadlessEngine engine{0.1f, Options(dir)};
    std::vector<std::string> warnings;
    const std::string file = dir / "prefs.json";
};

class PreferencesDamagedFileTest : public PreferencesWithEngineTest,
                                   public testing::WithParamInterface<Damage> {};

TEST_P(PreferencesDamagedFileTest, ReadsAsEmptyWithAWarningAndIsSetAsideByTheNextSet) {
    ASSERT_TRUE(FileSystem::Write(file, GetParam().text));
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", 4), 4);
    // For a file that reads as empty there is nothing to delete, so both calls succeed and the
    // damaged text stays on disk, with no copy made yet.
    ASSERT_TRUE(prefs.DeleteKey("a"));
    ASSERT_TRUE(prefs.DeleteAll());
    EXPECT_EQ(FileSystem::ReadText(file).value(), GetParam().text);
    EXPECT_TRUE(Copies().empty());

    // The first set moves the damaged file to the dated name and then writes a new file with b
    // alone.
    ASSERT_TRUE(prefs.SetInt("b", 2));
    const std::string copy = dir / CopyName();
    EXPECT_EQ(FileSystem::ReadText(copy).value(), GetParam().text);
    Preferences reloaded(file);
    EXPECT_EQ(reloaded.GetInt("b"), 2);
    EXPECT_FALSE(reloaded.HasKey("a"));
    ASSERT_EQ(warnings.size(), 2u);  // the rewritten file reads cleanly
    // The first warning comes from reading the damaged file and names the file and the damage; the
    // second comes from the set that moved it.
    EXPECT_NE(warnings[0].find(file), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(GetParam().named), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[1], "Preferences file '" + file + "' was damaged and is kept as '" + copy + "'");

    // Only the first write moves the file away.
    ASSERT_TRUE(prefs.SetInt("b", 3));
    EXPECT_EQ(Copies(), std::vector<std::string>{CopyName()});
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(Preferences(file).GetInt("b"), 3);
}

// The zeros are passed with their length, as a plain literal would end at the first one. The byte
// 0xff occurs nowhere in UTF-8. In PastTheCap the object around the arrays adds the level that
// exceeds kMaxDepth; AFileNestedUpToTheCapIsKept has one array less and is accepted.
INSTANTIATE_TEST_SUITE_P(
    Damages, PreferencesDamagedFileTest,
    testing::Values(Damage{"Truncated", R"({"a": 1)", "not valid JSON"},
                    Damage{"Array", "[1, 2]", "not an object"}, Damage{"String", "\"a\"", "not an object"},
                    Damage{"NotUtf8", "{\"a\": \"\xff\"}", "not valid JSON"},
                    Damage{"Zeros", std::string("\0\0\0", 3), "not valid JSON"},
                    Damage{"Empty", "", "not valid JSON"},
                    // Deep values would bring down the next save, which copies and writes them.
                    Damage{"DeepArrays", "{\"a\": " + EngineTest::NestedArrays(100000) + "}",
                           std::to_string(Json::kMaxDepth)},
                    Damage{"DeepObjects", "{\"a\": " + EngineTest::NestedObjects(100000) + "}",
                           std::to_string(Json::kMaxDepth)},
                    Damage{"PastTheCap", "{\"a\": " + EngineTest::NestedArrays(Json::kMaxDepth) + "}",
                           std::to_string(Json::kMaxDepth)}),
    [](const auto& info) { return std::string(info.param.name); });

// Too large to read is as lost as unparsable once overwritten; the size alone refuses it, so the sparse
// file costs nothing.
TEST_F(PreferencesWithEngineTest, AFileTooLargeToReadIsSetAsideToo) {
    ASSERT_TRUE(FileSystem::Write(file, "{}"));
    // One byte past the limit, the smallest size that is refused.
    std::filesystem::resize_file(file, ReadableFile::kReadLimit + 1);
    Preferences prefs(file);
    // Has to stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back().find("Preferences file '" + file + "' is damaged"), 0u) << warnings.back();

    ASSERT_TRUE(prefs.SetInt("b", 2));
    // The full size shows that the file was moved whole.
    EXPECT_EQ(FileSystem::FileSize(dir / CopyName()).value(), ReadableFile::kReadLimit + 1);
    EXPECT_EQ(Preferences(file).GetInt("b"), 2);
}

TEST_F(PreferencesWithEngineTest, OnlyTheNewestCopiesAreKept) {
    const std::vector<std::string> old = {"prefs.json.damaged-20200101-000000",
                                          "prefs.json.damaged-20200101-000001",
                                          "prefs.json.damaged-20200101-000002"};
    for (const std::string& name : old) ASSERT_TRUE(FileSystem::Write(dir / name, "older"));
    ASSERT_TRUE(FileSystem::Write(file, "[]"));
    // The new copy makes four, one more than is kept, so old[0], the oldest, is deleted.
    ASSERT_TRUE(Preferences(file).SetInt("b", 2));
    EXPECT_EQ(Copies(), (std::vector<std::string>{old[1], old[2], CopyName()}));
}

// Writing anyway would lose the file the set-aside was for.
TEST_F(PreferencesWithEngineTest, ADamagedFileThatCannotBeSetAsideIsNotOverwritten) {
    // The name has 236 + 5 = 241 bytes, which fits the usual limit of 255. The stamp with its
    // prefix adds 24 and makes it 265, so the file can be written but not moved to a copy's name.
    const std::string longFile = dir / (std::string(236, 'p') + ".json");
    ASSERT_TRUE(FileSystem::Write(longFile, "[]"));
    Preferences prefs(longFile);
    // The set reports the failure, but the value stays readable in this object while the file
    // keeps its old text.
    EXPECT_FALSE(prefs.SetInt("b", 2));
    EXPECT_EQ(prefs.GetInt("b"), 2);
    EXPECT_EQ(FileSystem::ReadText(longFile).value(), "[]");
}

TEST(PreferencesTest, AFileNestedUpToTheCapIsKept) {
    TempFolder dir;
    const std::string file = dir / "prefs.json";
    // Together with the object around them these arrays stay just within the cap; one more would
    // make the file count as damaged.
    const std::string deep = EngineTest::NestedArrays(Json::kMaxDepth - 1);
    ASSERT_TRUE(FileSystem::Write(file, "{\"deep\": " + deep + ", \"a\": 1}"));
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("a"), 1);
        // This set rewrites the whole file, so the deep value has to survive being written as well
        // as being parsed.
        ASSERT_TRUE(prefs.SetInt("b", 2));
    }
    Preferences reloaded(file);
    EXPECT_EQ(reloaded.GetInt("a"), 1);
    EXPECT_EQ(reloaded.GetInt("b"), 2);
    EXPECT_TRUE(reloaded.HasKey("deep"));
}

TEST(PreferencesTest, TextThatIsNotUtf8IsRefusedAndChangesNothing) {
    TempFolder dir;
    const std::string file = dir / "prefs.json";
    Preferences prefs(file);
    ASSERT_TRUE(prefs.SetInt("kept", 1));
    // 0xc3 starts a two-byte sequence, but the bracket after it is no continuation byte.
    EXPECT_FALSE(prefs.SetString("bad", "\xc3("));
    EXPECT_FALSE(prefs.SetInt("\xff", 2));
    // A refused text does not stay in memory either, unlike a value that merely could not be
    // written, so it cannot spoil the next save.
    EXPECT_FALSE(prefs.HasKey("bad"));
    EXPECT_FALSE(prefs.HasKey("\xff"));
    ASSERT_TRUE(prefs.SetInt("later", 3));  // later saves still work
    Preferences reloaded(file);
    EXPECT_EQ(reloaded.GetInt("kept"), 1);
    EXPECT_EQ(reloaded.GetInt("later"), 3);
}

TEST(PreferencesTest, AnUnwritableFileIsReportedButTheSessionKeepsTheValue) {
    TempFolder dir;
    // The folder named missing is not created, so the write has to fail.
    Preferences prefs(dir / "missing/prefs.json");
    auto set = prefs.SetInt("a", 1);
    ASSERT_FALSE(set);
    EXPECT_NE(set.error().find("missing"), std::string::npos) << set.error();
    EXPECT_EQ(prefs.GetInt("a"), 1);
}

}  // namespace
}  // namespace Engine
