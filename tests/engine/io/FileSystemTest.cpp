/*
 * Exercises the FileSystem functions against real files, each test in a TempFolder of its own.
 * Results are checked by reading back through the same functions, and by plain POSIX calls where
 * modes, times, links or limits matter. Two tables drive the listing patterns and the error texts.
 * The tests of ReplaceAtomically step in through its hook, which runs once the temporary file is
 * written and before the rename, to kill the writer or to use up the file descriptors.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

namespace FS = FileSystem;

// "*" also matches names that begin with a dot, so a temporary file left behind shows up in this
// list.
std::vector<std::string> AllEntries(const TempFolder& dir) {
    return FS::List(dir.Path(), "*", FS::EntryKind::Both).value();
}

// The mask drops the file type bits and keeps the permission bits: 0100644 gives 0644. `info`
// starts zeroed, so a failed stat returns 0 besides failing the test.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

TEST(FileSystemTest, WritesAndReadsBytesAndText) {
    TempFolder dir;
    // Zero bytes in the middle would cut the data short if it were handled as a C string anywhere.
    const std::vector<uint8_t> bytes = {0, 1, 0xff, 0, 'x'};
    ASSERT_TRUE(FS::Write(dir / "data.bin", bytes));
    EXPECT_EQ(FS::ReadBytes(dir / "data.bin").value(), bytes);
    EXPECT_EQ(FS::FileSize(dir / "data.bin").value(), 5u);

    ASSERT_TRUE(FS::Write(dir / "data.bin", "短い"));  // truncates the longer content
    EXPECT_EQ(FS::ReadText(dir / "data.bin").value(), "短い");

    // An empty file is a success with no bytes, not an error.
    ASSERT_TRUE(FS::Write(dir / "empty", ""));
    EXPECT_TRUE(FS::ReadBytes(dir / "empty").value().empty());
}

TEST(FileSystemTest, AppendCreatesTheFileAndAddsToItsEnd) {
    TempFolder dir;
    ASSERT_TRUE(FS::Append(dir / "log", "one\n"));
    ASSERT_TRUE(FS::Append(dir / "log", "two\n"));
    EXPECT_EQ(FS::ReadText(dir / "log").value(), "one\ntwo\n");
}

TEST(FileSystemTest, ReadsAFileLargerThanOneChunk) {
    TempFolder dir;
    // 204807 bytes; the odd 7 leaves a partly filled last chunk for any chunk size that is a power
    // of two.
    std::string big(200 * 1024 + 7, '\0');
    // As 31 is odd, the pattern runs through all 256 byte values before it repeats, so a wrong
    // offset inside a chunk shows as a mismatch.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31);
    ASSERT_TRUE(FS::Write(dir / "big", big));
    EXPECT_EQ(FS::ReadText(dir / "big").value(), big);
}

TEST(FileSystemTest, CreatesNestedFoldersAndTellsFilesFromFolders) {
    TempFolder dir;
    ASSERT_TRUE(FS::CreateFolders(dir / "a/b/c"));
    ASSERT_TRUE(FS::CreateFolders(dir / "a/b/c"));  // already there
    ASSERT_TRUE(FS::Write(dir / "a/b/file", "x"));
    EXPECT_TRUE(FS::FolderExists(dir / "a/b/c"));
    EXPECT_FALSE(FS::FileExists(dir / "a/b/c"));
    EXPECT_TRUE(FS::FileExists(dir / "a/b/file"));
    EXPECT_FALSE(FS::FolderExists(dir / "a/b/file"));
    EXPECT_FALSE(FS::FileExists(dir / "missing"));
    // A file in the way is an error both as the last part of the path and as a parent, unlike the
    // existing folder above.
    EXPECT_FALSE(FS::CreateFolders(dir / "a/b/file"));
    EXPECT_FALSE(FS::CreateFolders(dir / "a/b/file/sub"));
}

TEST(FileSystemTest, DeletesFilesAndWholeFolders) {
    TempFolder dir;
    ASSERT_TRUE(FS::CreateFolders(dir / "tree/inner"));
    ASSERT_TRUE(FS::Write(dir / "tree/inner/f", "x"));
    ASSERT_TRUE(FS::Write(dir / "tree/g", "y"));
    ASSERT_TRUE(FS::Write(dir / "single", "z"));

    // Each delete refuses the other kind and leaves it alone; the two calls below then remove both
    // entries the right way round.
    EXPECT_FALSE(FS::DeleteFile(dir / "tree"));
    EXPECT_FALSE(FS::DeleteFolder(dir / "single"));
    ASSERT_TRUE(FS::DeleteFile(dir / "single"));
    ASSERT_TRUE(FS::DeleteFolder(dir / "tree"));
    EXPECT_TRUE(AllEntries(dir).empty());
}

TEST(FileSystemTest, MovesFilesAndFolders) {
    TempFolder dir;
    ASSERT_TRUE(FS::CreateFolders(dir / "from/inner"));
    ASSERT_TRUE(FS::Write(dir / "from/inner/f", "x"));
    ASSERT_TRUE(FS::Move(dir / "from", dir / "to"));
    // The source path goes through the folder's new name, so this also shows that the contents
    // moved with it.
    ASSERT_TRUE(FS::Move(dir / "to/inner/f", dir / "to/g"));
    EXPECT_EQ(FS::ReadText(dir / "to/g").value(), "x");
    EXPECT_EQ(AllEntries(dir), std::vector<std::string>{"to"});
}

TEST(FileSystemTest, ClearReadOnlyGivesTheOwnerWritePermission) {
    TempFolder dir;
    ASSERT_TRUE(FS::Write(dir / "locked", "x"));
    ASSERT_EQ(::chmod((dir / "locked").c_str(), 0444), 0);
    ASSERT_TRUE(FS::ClearReadOnly(dir / "locked"));
    // Only the owner's write bit is added: 0444 | 0200 = 0644. Group and others stay read-only.
    EXPECT_EQ(ModeOf(dir / "locked"), 0644u);
    EXPECT_TRUE(FS::Write(dir / "locked", "y"));
}

TEST(FileSystemTest, ModificationTimeIsTheFileTimeInUtcTicks) {
    TempFolder dir;
    ASSERT_TRUE(FS::Write(dir / "f", "x"));
    // 2026-01-02 03:04:05.1234567 UTC; the last digit below 100 ns is not representable and drops.
    const timespec times[2] = {{0, UTIME_OMIT}, {1767323045, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "f").c_str(), times, 0), 0);
    DateTime expected = DateTime::FromFields({2026, 1, 2, 3, 4, 5, 123}, DateTimeKind::Utc);
    // A tick is 100 ns, so 123456789 ns is 1234567 whole ticks. The 123 ms given above make
    // 1230000 of them, which leaves 4567 to add.
    expected.ticks += 4567;
    EXPECT_EQ(FS::ModificationTime(dir / "f").value(), expected);
}

TEST(FileSystemTest, ListFilesBelowSearchesSubFoldersWithoutFollowingLinks) {
    TempFolder dir;
    ASSERT_TRUE(FS::CreateFolders(dir / "a/b"));
    for (const char* name : {"top.gsave", "a/mid.gsave", "a/b/deep.gsave", "a/b/other.txt"})
        ASSERT_TRUE(FS::Write(dir / name, "x"));
    // This link points back at the root. Following it would find top.gsave again as
    // a/up/top.gsave, and go round in circles.
    ASSERT_EQ(::symlink(dir.Path().c_str(), (dir / "a/up").c_str()), 0);
    auto found = FS::ListFilesBelow(dir.Path(), "*.gsave");
    ASSERT_TRUE(found) << found.error();
    // Sorted by the full path and not by depth: "a/b/deep.gsave" precedes "a/mid.gsave", because
    // 'b' sorts before 'm'.
    EXPECT_EQ(*found,
              (std::vector<std::string>{dir / "a/b/deep.gsave", dir / "a/mid.gsave", dir / "top.gsave"}));
    EXPECT_FALSE(FS::ListFilesBelow(dir / "missing", "*"));
}

struct ListCase {
    const char* pattern;
    FS::EntryKind kinds;
    std::vector<std::string> expected;
};

class FileSystemListTest : public testing::TestWithParam<ListCase> {};

TEST_P(FileSystemListTest, MatchesThePatternAndSortsByName) {
    TempFolder dir;
    for (const char* name :
         {"2026-03-01.log", "2025-12-31.log", "2026-01-02.log", "notes.txt", ".hidden.log"})
        ASSERT_TRUE(FS::Write(dir / name, "x"));
    // A folder whose name fits the *.log patterns, so that only the kinds argument can keep it out
    // of a list of files.
    ASSERT_TRUE(FS::CreateFolders(dir / "2026-archive.log"));
    ASSERT_TRUE(FS::CreateFolders(dir / "b-folder"));

    auto listed = FS::List(dir.Path(), GetParam().pattern, GetParam().kinds);
    ASSERT_TRUE(listed) << listed.error();
    EXPECT_EQ(*listed, GetParam().expected);
}

// Names sort by their bytes: '.' before digits before letters. Hence ".hidden.log" leads, and
// "2026-archive.log" follows "2026-03-01.log". A pattern that matches nothing gives an empty list,
// not an error.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FileSystemListTest,
    testing::Values(
        ListCase{"*.log",
                 FS::EntryKind::Files,
                 {".hidden.log", "2025-12-31.log", "2026-01-02.log", "2026-03-01.log"}},
        ListCase{"2026-*.log", FS::EntryKind::Files, {"2026-01-02.log", "2026-03-01.log"}},
        ListCase{"2026-*.log", FS::EntryKind::Both, {"2026-01-02.log", "2026-03-01.log", "2026-archive.log"}},
        ListCase{"*", FS::EntryKind::Folders, {"2026-archive.log", "b-folder"}},
        ListCase{"?otes.txt", FS::EntryKind::Files, {"notes.txt"}},
        ListCase{"*.dat", FS::EntryKind::Both, {}}));

TEST(FileSystemTest, ReplaceAtomicallyCreatesOrReplacesAndLeavesNoTemporaryFile) {
    TempFolder dir;
    ASSERT_TRUE(FS::ReplaceAtomically(dir / "save.json", "first"));
    EXPECT_EQ(FS::ReadText(dir / "save.json").value(), "first");
    // The rename puts a new file in place of the old one, so the mode survives only if it is
    // carried over to the new file.
    ASSERT_EQ(::chmod((dir / "save.json").c_str(), 0600), 0);
    ASSERT_TRUE(FS::ReplaceAtomically(dir / "save.json", "second"));
    EXPECT_EQ(FS::ReadText(dir / "save.json").value(), "second");
    EXPECT_EQ(ModeOf(dir / "save.json"), 0600u);  // a private file stays private
    EXPECT_EQ(AllEntries(dir), std::vector<std::string>{"save.json"});
}

// A child process stands in for a program killed halfway. It ends inside the hook, when the new
// content is in the temporary file and the target is still the old one; the parent then looks at
// what is left on disk.
TEST(FileSystemTest, ReplaceInterruptedBeforeTheRenameKeepsTheOldFile) {
    TempFolder dir;
    // The length is given because the constructor would otherwise stop at the zero byte: 3 + 1 + 7
    // = 11.
    const std::string old = std::string("old\0content", 11);
    ASSERT_TRUE(FS::Write(dir / "save.json", old));

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which runs no destructors. Its copy of `dir` would otherwise
    // delete the folder that the parent still needs.
    if (child == 0) {
        (void)FS::ReplaceAtomically(dir / "save.json", std::string(100000, 'n'), [] { ::_exit(0); });
        ::_exit(1);  // the hook never ran
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // 0 proves that the hook was reached; 1 would mean that ReplaceAtomically returned without
    // calling it, and the checks below would prove nothing.
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(FS::ReadText(dir / "save.json").value(), old);
    auto entries = AllEntries(dir);
    std::set<std::string> strays(entries.begin(), entries.end());
    strays.erase("save.json");
    // Exactly one extra entry, the temporary file of the killed child.
    EXPECT_EQ(strays.size(), 1u);

    // A later replace must work beside the stray file and clean up only after itself, so the set
    // of strays is the same before and after.
    ASSERT_TRUE(FS::ReplaceAtomically(dir / "save.json", "new"));
    EXPECT_EQ(FS::ReadText(dir / "save.json").value(), "new");
    entries = AllEntries(dir);
    std::set<std::string> after(entries.begin(), entries.end());
    after.erase("save.json");
    EXPECT_EQ(after, strays);

    // What the killed writer left is found by its name alone.
    EXPECT_EQ(FS::RemoveTemporaryFilesOf(dir / "save.json").value(), 1u);
    EXPECT_EQ(AllEntries(dir), std::vector<std::string>{"save.json"});
}

// What counts as a temporary file of save.json is a regular file named ".save.json.", then digits,
// then ".tmp", in the same folder.
TEST(FileSystemTest, RemoveTemporaryFilesOfAFileTouchesNothingElse) {
    TempFolder dir;
    // Near misses, each wrong in one place: another base name, no digits, something after ".tmp",
    // a letter among the digits, no number part, or no leading dot. The file itself must stay too.
    for (const char* name : {".other.json.12.tmp", ".save.json..tmp", ".save.json.12.tmp.old",
                             ".save.json.12a.tmp", ".save.json.tmp", "save.json", "save.json.12.tmp"})
        ASSERT_TRUE(FS::Write(dir / name, "x"));
    // The name fits, but it is a folder, so it stays and is not counted.
    ASSERT_TRUE(FS::CreateFolders(dir / ".save.json.77.tmp"));
    // Taken before the two real temporary files are added, so it is exactly what must be left
    // over.
    const auto kept = AllEntries(dir);
    for (const char* name : {".save.json.123.tmp", ".save.json.9.tmp"})
        ASSERT_TRUE(FS::Write(dir / name, "x"));

    EXPECT_EQ(FS::RemoveTemporaryFilesOf(dir / "save.json").value(), 2u);
    EXPECT_EQ(AllEntries(dir), kept);
    // A missing folder holds nothing to remove: the result is a count of 0 and not an error.
    EXPECT_EQ(FS::RemoveTemporaryFilesOf(dir / "missing/save.json").value(), 0u);
}

// Lowers the open-file limit so that not one more file can be opened, until destroyed.
class NoMoreFiles {
public:
    NoMoreFiles() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        // open gives the lowest free descriptor, and the soft limit is one above the highest
        // descriptor allowed. If 7 is free here, all of 0 to 6 are in use, and a limit of 7 makes
        // the next open fail. Files that are already open go on working.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit limit = saved_;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoMoreFiles() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    // A copy would put the limit back a second time, at the end of its own life.
    NoMoreFiles(const NoMoreFiles&) = delete;
    NoMoreFiles& operator=(const NoMoreFiles&) = delete;

private:
    rlimit saved_{};
};

// The folder cannot be opened for its flush once the new file is in place: the caller must not take the
// replace for failed and undo what is already on disk.
TEST(FileSystemTest, AFolderFlushThatFailsAfterTheRenameIsAWarningNotAFailure) {
    TempFolder dir;
    // The engine is here for its log: the failed flush shows there as a warning, not in the result
    // of the replace.
    HeadlessEngine engine(HeadlessPlatform::kDefaultFrameTime, EngineTest::Quiet());
    std::vector<LogEntry> logged;
    engine.GetRuntime().GetLog().Subscribe([&](const LogEntry& e) { logged.push_back(e); });
    ASSERT_TRUE(FS::Write(dir / "save", "old"));

    // Optional so that the limit can start inside the hook, when the temporary file already
    // exists, and end at reset(). The reads and listings below need descriptors again.
    std::optional<NoMoreFiles> full;
    auto replaced = FS::ReplaceAtomically(dir / "save", "new", [&] { full.emplace(); });
    full.reset();
    EXPECT_TRUE(replaced) << replaced.error();
    EXPECT_EQ(FS::ReadText(dir / "save").value(), "new");
    EXPECT_EQ(AllEntries(dir), std::vector<std::string>{"save"});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, LogType::Warning);
    EXPECT_NE(logged[0].text.find(dir / "save"), std::string::npos) << logged[0].text;
    EXPECT_NE(logged[0].text.find("Too many open files"), std::string::npos) << logged[0].text;
}

TEST(FileSystemTest, FailedReplaceRemovesItsTemporaryFileAndKeepsTheTarget) {
    TempFolder dir;
    // Renaming a file over a folder fails only after the temporary file is written.
    ASSERT_TRUE(FS::CreateFolders(dir / "target"));
    // Proves that the failed replace left the folder's contents alone.
    ASSERT_TRUE(FS::Write(dir / "target/inside", "kept"));
    auto replaced = FS::ReplaceAtomically(dir / "target", "new");
    EXPECT_FALSE(replaced);
    EXPECT_NE(replaced.error().find(dir / "target"), std::string::npos) << replaced.error();
    EXPECT_EQ(AllEntries(dir), std::vector<std::string>{"target"});
    EXPECT_EQ(FS::ReadText(dir / "target/inside").value(), "kept");
}

// Every failing call names the path and the reason.
struct FailureCase {
    const char* name;
    // Takes the folder as an argument because the table is built before any test has created one.
    std::function<std::string(const TempFolder&)> run;  // the error text, or "" on success
    const char* reason;
};

// Brings results of different value types down to one string, so that a single table can hold all
// the calls. An unexpected success gives "", which the test refuses.
template <class T>
std::string ErrorOf(const Result<T>& result) {
    return result ? "" : result.error();
}

class FileSystemFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FileSystemFailureTest, ReportsPathAndReason) {
    TempFolder dir;
    // The case that lists a file needs one; the other cases use missing names or the folder
    // itself.
    ASSERT_TRUE(FS::Write(dir / "file", "x"));
    std::string error = GetParam().run(dir);
    ASSERT_FALSE(error.empty());
    // The folder's path is enough to look for, since every path used by the cases starts with it.
    EXPECT_NE(error.find(dir.Path().string()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The reasons are the system's own texts for ENOENT, EISDIR and ENOTDIR, so the cases also pin
// down which error is passed on.
INSTANTIATE_TEST_SUITE_P(
    Failures, FileSystemFailureTest,
    testing::Values(
        FailureCase{"ReadMissing", [](auto& d) { return ErrorOf(FS::ReadBytes(d / "missing")); },
                    "No such file"},
        FailureCase{"ReadFolder", [](auto& d) { return ErrorOf(FS::ReadText(d.Path())); }, "Is a directory"},
        FailureCase{"WriteIntoMissingFolder", [](auto& d) { return ErrorOf(FS::Write(d / "no/f", "x")); },
                    "No such file"},
        FailureCase{"AppendIntoMissingFolder", [](auto& d) { return ErrorOf(FS::Append(d / "no/f", "x")); },
                    "No such file"},
        FailureCase{"AppendToAFolder", [](auto& d) { return ErrorOf(FS::Append(d.Path(), "x")); },
                    "Is a directory"},
        FailureCase{"ReplaceIntoMissingFolder",
                    [](auto& d) { return ErrorOf(FS::ReplaceAtomically(d / "no/f", "x")); }, "No such file"},
        FailureCase{"DeleteMissingFile", [](auto& d) { return ErrorOf(FS::DeleteFile(d / "missing")); },
                    "No such file"},
        FailureCase{"DeleteMissingFolder", [](auto& d) { return ErrorOf(FS::DeleteFolder(d / "missing")); },
                    "No such file"},
        FailureCase{"MoveMissing", [](auto& d) { return ErrorOf(FS::Move(d / "missing", d / "to")); },
                    "No such file"},
        FailureCase{"ListMissing",
                    [](auto& d) { return ErrorOf(FS::List(d / "missing", "*", FS::EntryKind::Both)); },
                    "No such file"},
        FailureCase{"ListAFile",
                    [](auto& d) { return ErrorOf(FS::List(d / "file", "*", FS::EntryKind::Both)); },
                    "Not a directory"},
        FailureCase{"ClearReadOnlyMissing", [](auto& d) { return ErrorOf(FS::ClearReadOnly(d / "missing")); },
                    "No such file"},
        FailureCase{"SizeOfMissing", [](auto& d) { return ErrorOf(FS::FileSize(d / "missing")); },
                    "No such file"},
        FailureCase{"TimeOfMissing", [](auto& d) { return ErrorOf(FS::ModificationTime(d / "missing")); },
                    "No such file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileSystemTest, ReadOnlyFolderRefusesWritesAndKeepsItsFiles) {
    // Permission bits do not stop root, so the refusals expected below would not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through permissions";
    TempFolder dir;
    ASSERT_TRUE(FS::CreateFolders(dir / "locked"));
    ASSERT_TRUE(FS::Write(dir / "locked/save", "old"));
    // 0555 takes away write permission on the folder. That is what creating, renaming and deleting
    // entries need, whatever the mode of the file; reading and listing still work.
    ASSERT_EQ(::chmod((dir / "locked").c_str(), 0555), 0);

    auto replaced = FS::ReplaceAtomically(dir / "locked/save", "new");
    EXPECT_FALSE(replaced);
    EXPECT_NE(replaced.error().find("Permission denied"), std::string::npos) << replaced.error();
    EXPECT_FALSE(FS::Write(dir / "locked/other", "x"));
    EXPECT_FALSE(FS::DeleteFile(dir / "locked/save"));
    EXPECT_EQ(FS::ReadText(dir / "locked/save").value(), "old");
    // Still the one file: neither the refused write nor the failed replace has left an entry
    // behind.
    EXPECT_EQ(FS::List(dir / "locked", "*", FS::EntryKind::Both).value(), std::vector<std::string>{"save"});
}

}  // namespace
}  // namespace Engine
