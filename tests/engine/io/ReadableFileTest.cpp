/*
 * Checks that files are opened only where they are regular files in a permitted place, and that
 * whole reads keep to a size limit. HostilePackage provides the files, while PackagedNames and
 * SpecialNames provide the names tried on them. A refusal is an error whose text is checked; for
 * OpenIfPresent and OpenIfPresentIn an absent file is instead a success that holds an empty
 * optional. The remaining tests cover folder handles, which stay with the folder they opened, and
 * the limit given to a read.
 */
#include "engine/io/ReadableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "engine/io/FolderHandle.h"
#include "engine/io/HostileFiles.h"
#include "engine/io/ZipArchive.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

using namespace Testing;

// The bool is handed to HostilePackage as throughLink, so that each name is tried with both
// settings.
class ReadableFileInsideTest : public testing::TestWithParam<std::tuple<PackagedName, bool>> {};

TEST_P(ReadableFileInsideTest, GivesOnlyWhatLiesInsideTheRoot) {
    const auto& [name, throughLink] = GetParam();
    HostilePackage package(throughLink);
    auto file = ReadableFile::OpenInside(package.Assets(), package.Assets() / name.name);
    // A name without a target must be refused, with an error that mentions it. Otherwise target
    // says which of the package's files the bytes must match.
    if (!name.target) {
        ASSERT_FALSE(file) << name.name;
        EXPECT_NE(file.error().find(name.name), std::string::npos) << file.error();
        return;
    }
    ASSERT_TRUE(file) << file.error();
    auto bytes = file->ReadBytes();
    ASSERT_TRUE(bytes) << bytes.error();
    EXPECT_EQ(*bytes, package.Content(name.target));
}

INSTANTIATE_TEST_SUITE_P(Names, ReadableFileInsideTest,
                         testing::Combine(testing::ValuesIn(PackagedNames()), testing::Bool()),
                         [](const auto& info) {
                             // Each label occurs once per setting, so the suffix keeps the test
                             // names unique, as GoogleTest requires.
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "ThroughLink" : "");
                         });

// Each would stall, never end, or read a folder if the reader took the path for a regular file.
TEST(ReadableFileTest, EveryReaderOfAPathRefusesWhatIsNoRegularFile) {
    using Reader = std::function<std::string(const std::filesystem::path&)>;
    // Brings the differing result types down to a text. A success gives an empty one, which lacks
    // the expected words, so a reader that accepts the path fails the check as well.
    const auto errorOf = [](const auto& result) { return result ? std::string() : result.error(); };
    const std::vector<std::pair<const char*, Reader>> readers = {
        {"ReadableFile", [&](const auto& path) { return errorOf(ReadableFile::Open(path)); }},
        {"ReadBytes", [&](const auto& path) { return errorOf(FileSystem::ReadBytes(path)); }},
        {"ReadText", [&](const auto& path) { return errorOf(FileSystem::ReadText(path)); }},
        {"ZipArchive", [&](const auto& path) { return errorOf(ZipArchive::Open(path)); }},
    };
    HostilePackage package;
    for (const auto& [reader, read] : readers)
        for (const std::string& name : SpecialNames()) {
            const std::string error = read(package.Assets() / name);
            EXPECT_NE(error.find("not a regular file"), std::string::npos)
                << reader << " " << name << ": " << error;
        }
}

// A cache copy is often missing. What is not there, or is no file a reader could take, gives nothing and
// says nothing; a file opens as with Open. Through a held folder as by its path.
TEST(ReadableFileTest, OpenIfPresentQuietlyGivesNothingForWhatIsNoFileToRead) {
    HeadlessEngine engine(0.1f, EngineTest::Quiet());
    std::vector<std::string> said;
    // Collects messages of every type, not just warnings, since the calls below are to say nothing
    // at all.
    engine.GetRuntime().GetLog().Subscribe([&](const LogEntry& e) { said.push_back(e.text); });
    HostilePackage package;
    std::error_code ec;
    // The link exists but its target does not, so it has to count as absent, like a missing file.
    std::filesystem::create_symlink("nowhere.ab", package.Assets() / "dangling.ab", ec);
    ASSERT_FALSE(ec) << ec.message();
    const auto folder = FolderHandle::Open(package.Assets().string());
    ASSERT_TRUE(folder) << folder.error();
    using Opener = std::function<Result<std::optional<ReadableFile>>(const std::string&)>;
    // Both ways of opening take the full path; the second also needs the held folder, and the path
    // must lie right in it.
    const std::pair<const char*, Opener> openers[] = {
        {"by path", [](const std::string& path) { return ReadableFile::OpenIfPresent(path); }},
        {"in folder", [&](const std::string& path) { return ReadableFile::OpenIfPresentIn(**folder, path); }},
    };
    for (const auto& [how, open] : openers) {
        std::vector<std::string> absent = SpecialNames();
        for (const char* name : {"missing.ab", "dangling.ab"}) absent.emplace_back(name);
        // Compares pointers, which works because how is a copy of the very pointer in openers.
        // This name leads through a file as if it were a folder. It is tried by path only, as
        // OpenIfPresentIn answers a path that is not right in its folder with an error.
        if (how == openers[0].first) absent.emplace_back("plain.ab/below.ab");
        for (const std::string& name : absent) {
            auto file = open(package.Assets() / name);
            // Two layers are checked: the result itself is a success, and the optional in it is
            // empty.
            ASSERT_TRUE(file) << how << " " << name << ": " << file.error();
            EXPECT_FALSE(*file) << how << " " << name;
        }
        auto plain = open(package.Assets() / "plain.ab");
        // error() may be asked for only if the result failed; a success with an empty optional
        // prints "nothing" instead.
        ASSERT_TRUE(plain && *plain) << how << ": " << (plain ? "nothing" : plain.error());
        EXPECT_EQ((*plain)->ReadBytes().value(), package.Content("package/assets/plain.ab"));
        EXPECT_EQ((*plain)->Path(), (package.Assets() / "plain.ab").string());
    }
    // Checked after a step, so that messages which come out during it count too.
    engine.Step();
    EXPECT_TRUE(said.empty()) << said.front();
}

// Through a held folder only a file right in it is read: whatever else the path names is refused, and
// said, even where it would lead back into the folder.
TEST(ReadableFileTest, OpenIfPresentInRefusesPathsThatAreNotRightInTheFolder) {
    HostilePackage package;
    const auto folder = FolderHandle::Open(package.Assets().string());
    ASSERT_TRUE(folder) << folder.error();
    const std::string in = package.Assets().string();
    // The first two lead back to plain.ab, yet are refused for their form. The last one starts
    // with the same characters as the folder's path but names a sibling, so comparing bare
    // prefixes would let it through.
    for (const std::string& path :
         {in + "/sub/../plain.ab", in + "/../assets/plain.ab", in + "/.", in + "/..", in + "/",
          in + "//plain.ab", std::string("plain.ab"), in + "x/plain.ab"}) {
        auto file = ReadableFile::OpenIfPresentIn(**folder, path);
        ASSERT_FALSE(file) << path;
        EXPECT_NE(file.error().find("right in"), std::string::npos) << file.error();
    }
}

// The handle keeps the folder it opened, so whoever replaces the folder opens it again.
TEST(ReadableFileTest, AHeldFolderIsTheOneThatWasOpenedEvenOnceMoved) {
    TempFolder dir;
    ASSERT_TRUE(FileSystem::CreateFolders(dir / "cache"));
    ASSERT_TRUE(FileSystem::Write(dir / "cache/a.ab", "first"));
    const auto folder = FolderHandle::Open((dir / "cache"));
    ASSERT_TRUE(folder) << folder.error();
    // From here on the path names a new folder, while the handle still refers to the moved one.
    // The same path therefore gives "first" through the handle, though the file now at that path
    // holds "second".
    ASSERT_TRUE(FileSystem::Move(dir / "cache", dir / "moved"));
    ASSERT_TRUE(FileSystem::CreateFolders(dir / "cache"));
    ASSERT_TRUE(FileSystem::Write(dir / "cache/a.ab", "second"));
    auto file = ReadableFile::OpenIfPresentIn(**folder, dir / "cache/a.ab");
    ASSERT_TRUE(file && *file) << (file ? "nothing" : file.error());
    EXPECT_EQ((*file)->ReadText().value(), "first");
    EXPECT_FALSE(FolderHandle::Open(dir / "none"));
}

TEST(ReadableFileTest, AWholeReadStopsAtItsLimit) {
    TempFolder dir;
    ASSERT_TRUE(FileSystem::Write(dir / "ten", "0123456789"));
    // Files under /proc claim no size and still hold more than a few bytes.
    const struct {
        std::string path;
        // Inclusive: ten bytes pass with a limit of 10 and fail with 9. A limit of 0 refuses a
        // file that has content and does not mean unlimited.
        uint64_t limit;
        bool fits;
    } cases[] = {
        {dir / "ten", 10, true},          {dir / "ten", 9, false},
        {dir / "ten", 0, false},          {"/proc/self/status", ReadableFile::kReadLimit, true},
        {"/proc/self/status", 16, false},
    };
    for (const auto& c : cases) {
        auto file = ReadableFile::Open(c.path);
        ASSERT_TRUE(file) << file.error();
        // For the file under /proc the size says nothing, so the limit of 16 has to be noticed
        // from the bytes as they are read.
        auto bytes = file->ReadText(c.limit);
        EXPECT_EQ(bytes.ok(), c.fits) << c.path << " limit " << c.limit;
        if (!bytes) {
            EXPECT_NE(bytes.error().find("more than " + std::to_string(c.limit)), std::string::npos)
                << bytes.error();
        }
    }

    // Sparse, so it costs no disk; refused on its size before anything is read.
    ASSERT_TRUE(FileSystem::Write(dir / "huge", ""));
    // One byte past the limit that ReadBytes and ReadText apply by default.
    std::filesystem::resize_file(dir / "huge", ReadableFile::kReadLimit + 1);
    EXPECT_FALSE(FileSystem::ReadBytes(dir / "huge"));
    EXPECT_FALSE(FileSystem::ReadText(dir / "huge"));
}

}  // namespace
}  // namespace Engine
