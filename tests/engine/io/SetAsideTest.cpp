/*
 * Checks SetAside, which moves a file to a name with a date stamp beside it and then deletes the
 * oldest copies beyond a given number. The time is an argument, so the tests can predict each name
 * exactly. The fixture writes a fresh prefs.json, and the tests compare the folder's entries and
 * the contents of the copies afterwards.
 */
#include "engine/io/SetAside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace Engine::FileSystem {
namespace {

DateTime At(int year, int month, int day, int hour, int minute, int second) {
    return DateTime::FromFields({year, month, day, hour, minute, second, 0}, DateTimeKind::Local);
}

class SetAsideTest : public testing::Test {
protected:
    // Uses EXPECT, because the ASSERT macros return from the function and so cannot be used in a
    // constructor.
    SetAsideTest() { EXPECT_TRUE(Write(file, "damaged")); }

    std::vector<std::string> Entries() const { return List(dir.Path(), "*", EntryKind::Both).value(); }

    TempFolder dir;
    const std::string file = dir / "prefs.json";
};

TEST_F(SetAsideTest, MovesTheFileToANameOfTheLocalTimeThatIsNotTaken) {
    const std::string stamp = file + ".damaged-20260304-050607";
    const auto first = SetAside(file, At(2026, 3, 4, 5, 6, 7), 10);
    ASSERT_TRUE(first) << first.error();
    EXPECT_EQ(first->string(), stamp);
    EXPECT_EQ(ReadText(stamp).value(), "damaged");
    EXPECT_FALSE(FileExists(file));

    // A dangling link takes its name as much as a file does.
    std::filesystem::create_symlink("nowhere", stamp + "-2");
    ASSERT_TRUE(Write(file, "again"));
    // The same second again: the first copy has the plain stamp and the link has -2, so the search
    // goes on to -3.
    const auto second = SetAside(file, At(2026, 3, 4, 5, 6, 7), 10);
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ(second->string(), stamp + "-3");
    EXPECT_EQ(ReadText(stamp + "-3").value(), "again");
    EXPECT_EQ(ReadText(stamp).value(), "damaged");
}

TEST_F(SetAsideTest, NothingThereIsNothingToSetAside) {
    ASSERT_TRUE(DeleteFile(file));
    ASSERT_TRUE(CreateFolders(dir / "folder.json"));
    // A missing file and a folder are treated alike: the call succeeds with an empty path, and the
    // folder stays where it is.
    for (const std::string& path : {file, dir / "folder.json"}) {
        const auto copy = SetAside(path, At(2026, 3, 4, 5, 6, 7), 3);
        ASSERT_TRUE(copy) << copy.error();
        EXPECT_TRUE(copy->empty()) << *copy;
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder.json"});
}

// A name no copy can take fails at once instead of trying one number after another.
TEST_F(SetAsideTest, AFileThatCannotBeMovedStaysWhereItIs) {
    // The name of 241 bytes fits the usual limit of 255, but the 24 bytes of the stamp and its
    // prefix make it 265.
    const std::string longFile = dir / (std::string(236, 'p') + ".json");
    ASSERT_TRUE(Write(longFile, "damaged"));
    const auto copy = SetAside(longFile, At(2026, 3, 4, 5, 6, 7), 3);
    ASSERT_FALSE(copy);
    EXPECT_NE(copy.error().find(longFile), std::string::npos) << copy.error();
    EXPECT_EQ(ReadText(longFile).value(), "damaged");
}

struct Keep {
    // Counts the new copy too, so 3 leaves two old ones. 0 gives the same as 1, since the copy
    // just made stays.
    size_t keep;
    std::vector<std::string> oldCopiesLeft;  // stamps, oldest first
};

class SetAsideKeepTest : public SetAsideTest, public testing::WithParamInterface<Keep> {};

// Copies of one second sort by their number, not their text. The copy made with a clock set back sorts
// first and stays all the same; names of any other shape, other files' copies and folders are never
// touched.
TEST_P(SetAsideKeepTest, DeletesTheOldestCopiesOnly) {
    // Listed from oldest to newest. As text, -10 would come before -2 and -9 and be deleted too
    // early.
    const std::vector<std::string> old = {"20250101-000000", "20250101-000000-2", "20250101-000000-9",
                                          "20250101-000000-10"};
    for (const std::string& stamp : old) ASSERT_TRUE(Write(file + ".damaged-" + stamp, stamp));
    // Each name departs from the pattern in one place. They are dated 1999 where they have a date,
    // so they would be the first to go if they were taken for copies.
    const std::vector<std::string> foreign = {
        "other.json.damaged-19990101-000000",    "prefs.json.damaged-notes",
        "prefs.json.damaged-1999010a-000000",    "prefs.json.damaged-19990101-000000-",
        "prefs.json.damaged-19990101-000000-2x", "prefs.json.damaged-19990101-000000.bak",
        "prefs.json.damaged-19990101_000000",    "prefs.jsonx.damaged-19990101-000000"};
    for (const std::string& name : foreign) ASSERT_TRUE(Write(dir / name, "mine"));
    // The name has the right shape, but it belongs to a folder.
    ASSERT_TRUE(CreateFolders(file + ".damaged-19990101-000001"));

    const auto copy = SetAside(file, At(2000, 1, 1, 0, 0, 0), GetParam().keep);
    ASSERT_TRUE(copy) << copy.error();

    std::vector<std::string> expected = foreign;
    expected.push_back("prefs.json.damaged-19990101-000001");
    expected.push_back("prefs.json.damaged-20000101-000000");
    for (const std::string& stamp : GetParam().oldCopiesLeft)
        expected.push_back("prefs.json.damaged-" + stamp);
    // The lists are compared in order, so the expected names are sorted as the listing is.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(ReadText(*copy).value(), "damaged");
}

// With 5 the four old copies and the new one just fit, and nothing is deleted.
INSTANTIATE_TEST_SUITE_P(Counts, SetAsideKeepTest,
                         testing::Values(Keep{0, {}}, Keep{1, {}},
                                         Keep{3, {"20250101-000000-9", "20250101-000000-10"}},
                                         Keep{5,
                                              {"20250101-000000", "20250101-000000-2", "20250101-000000-9",
                                               "20250101-000000-10"}}),
                         [](const auto& info) { return "Keep" + std::to_string(info.param.keep); });

}  // namespace
}  // namespace Engine::FileSystem
