// Unpacking archives the game did not make: entries that would land outside the target are skipped,
// links are never made or followed, and the unpacked total is capped.
#include "data/bundles/ZipHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/bundles/update/RawZip.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/ZipArchive.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using UpdateTest::RawEntry;
using UpdateTest::WriteRawZip;

// Writes small archives into a scratch folder, unpacks them through ZipHelper and judges the
// outcome by the files then on disk. The fixture keeps the target and an outside folder side by
// side, so an entry that escapes lands where the tests can see it. Hostile names run as parameters
// of one test, while links, overwriting, the size cap, damage and packing have tests of their own.
// Read gives an empty text for a file that cannot be opened, so comparing with expected content
// also proves that the file exists.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ZipHelperTest : ::testing::Test {
    ZipHelperTest() { fs::create_directories(outside); }

    // Every file below the scratch folder except the archives, relative to it.
    std::vector<std::string> FilesBesideArchives() const {
        std::vector<std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(scratch.Path()))
            if (!e.is_directory() && e.path().extension() != ".zip")
                files.push_back(fs::relative(e.path(), scratch.Path()).generic_string());
        // Directory iteration has no fixed order, so the list is sorted before it is compared.
        std::sort(files.begin(), files.end());
        return files;
    }

    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
    // Must stay above target, outside and archive: members are initialised in declaration order,
    // and those three are built from its path.
    Engine::TempFolder scratch;
    const fs::path target = scratch.Path() / "target";
    const fs::path outside = scratch.Path() / "outside";
    const std::string archive = (scratch.Path() / "package.zip").string();
};

// The mode is a Unix file mode: 0100644 is a regular file and 0120777 a symbolic link. The label
// becomes part of the test's name, so it keeps to letters.
struct SlipCase {
    const char* label;
    // A std::string with an explicit length can carry a NUL inside the name, where a plain C
    // string would end.
    std::string name;
    uint32_t mode = 0100644;
};

class ZipSlipTest : public ZipHelperTest, public ::testing::WithParamInterface<SlipCase> {};

// The hostile entry comes first; the good one after it still unpacks, and nothing else appears anywhere.
TEST_P(ZipSlipTest, TheEntryIsSkippedAndTheNextStillUnpacks) {
    // A copy, because the placeholder names are replaced below: the scratch path is not known when
    // the cases are listed.
    SlipCase c = GetParam();
    // Absolute names point into the scratch folder, so an escape would show there.
    const std::string abs = (outside / "abs.txt").string();
    if (c.name == "<abs>") c.name = abs;
    // The path relative to the root loses its leading slash and gets a backslash instead, as in
    // \tmp/x/outside\abs.txt. Separators in the middle stay as they are, so the name mixes both
    // kinds.
    if (c.name == "<abs\\>") c.name = "\\" + fs::relative(outside, "/").string() + "\\abs.txt";
    // A link entry stores the path it points to as its data, so this one would lead to the outside
    // folder.
    const std::string data = c.mode == 0120777 ? outside.string() : "evil";
    WriteRawZip(archive, {{c.name, data, c.mode}, {"good.txt", "good"}});

    const auto unpacked = Zeph::ZipHelper::UnZip(archive, target.string(), "", true);
    ASSERT_TRUE(unpacked) << unpacked.error();
    // The count is in unpacked bytes: the four of "good", with nothing added for the skipped
    // entry.
    EXPECT_EQ(*unpacked, 4u);
    EXPECT_EQ(FilesBesideArchives(), std::vector<std::string>{"target/good.txt"});
    EXPECT_EQ(Read(target / "good.txt"), "good");
    // A name repaired instead of skipped would end up here, for example one cut at its NUL or
    // stripped of its parent step.
    EXPECT_FALSE(fs::exists(target / "evil.txt"));
}

// From the target, a/../../evil.txt goes into a, back, and then up into the scratch folder. The
// NUL name has 13 characters: eight of evil.txt, the NUL and four of .png. A colon can mean a
// drive or a file stream on Windows, so it is refused inside a name too.
INSTANTIATE_TEST_SUITE_P(
    Names, ZipSlipTest,
    ::testing::Values(SlipCase{"ParentStep", "../evil.txt"}, SlipCase{"ParentStepDeeper", "a/../../evil.txt"},
                      SlipCase{"ParentStepBackslash", "..\\evil.txt"},
                      SlipCase{"ParentStepMixed", "a\\..\\../evil.txt"}, SlipCase{"ParentOnly", ".."},
                      SlipCase{"Absolute", "<abs>"}, SlipCase{"AbsoluteBackslash", "<abs\\>"},
                      SlipCase{"DriveRelative", "C:evil.txt"}, SlipCase{"DriveAbsolute", "C:/evil.txt"},
                      SlipCase{"DriveBackslash", "C:\\evil.txt"}, SlipCase{"ColonInside", "a/b:evil.txt"},
                      SlipCase{"NulCutsTheName", std::string("evil.txt\0.png", 13)},
                      SlipCase{"Link", "link", 0120777}, SlipCase{"LinkInFolder", "sub/link", 0120777}),
    [](const auto& info) { return std::string(info.param.label); });

// Links already standing in the target are not written through, at the file's place or above it.
TEST_F(ZipHelperTest, LinksAlreadyInTheTargetAreNotFollowed) {
    fs::create_directories(target);
    std::ofstream(outside / "victim.txt") << "safe";
    fs::create_directory_symlink(outside, target / "dir");
    fs::create_symlink(outside / "victim.txt", target / "victim.txt");
    // The first entry meets a linked folder on its way, the second a link at its own place. The
    // third shows that skipping both does not end the run.
    WriteRawZip(archive, {{"dir/evil.txt", "evil"}, {"victim.txt", "evil"}, {"good.txt", "good"}});

    ASSERT_TRUE(Zeph::ZipHelper::UnZip(archive, target.string(), "", true));
    EXPECT_EQ(Read(outside / "victim.txt"), "safe");
    EXPECT_FALSE(fs::exists(outside / "evil.txt"));
    EXPECT_EQ(Read(target / "good.txt"), "good");
}

TEST_F(ZipHelperTest, OverwriteFoldersAndTargetSpellings) {
    WriteRawZip(archive, {{"AssetBundles/", ""}, {"AssetBundles/a.ab", "new a"}, {"Data/b.txt", "new b"}});
    fs::create_directories(target / "AssetBundles");
    std::ofstream(target / "AssetBundles" / "a.ab") << "old a";

    // Without overwrite, an existing file is kept and is no error; files that are not there yet
    // are still written.
    ASSERT_TRUE(Zeph::ZipHelper::UnZip(archive, target.string(), "", false));
    EXPECT_EQ(Read(target / "AssetBundles" / "a.ab"), "old a") << "kept without overwrite";
    EXPECT_EQ(Read(target / "Data" / "b.txt"), "new b");

    // Backslashes and no trailing separator name the same folder.
    std::string spelled = target.string();
    std::replace(spelled.begin(), spelled.end(), '/', '\\');
    ASSERT_TRUE(Zeph::ZipHelper::UnZip(archive, spelled, "", true));
    EXPECT_EQ(Read(target / "AssetBundles" / "a.ab"), "new a");

    const std::string folders = (scratch.Path() / "folders.zip").string();
    WriteRawZip(folders, {{"one/", ""}, {"one/two/", ""}});
    const auto none = Zeph::ZipHelper::UnZip(folders, (scratch.Path() / "empty").string(), "", true);
    ASSERT_TRUE(none);
    // Folders add no bytes, so 0 is a valid result and must not be taken for a failure.
    EXPECT_EQ(*none, 0u);
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "empty" / "one" / "two"));
}

// A total above the limit stops the unpacking before the entry that would pass it.
TEST_F(ZipHelperTest, TheUnpackedTotalIsCapped) {
    WriteRawZip(archive, {{"a.bin", std::string(6, 'a')}, {"b.bin", std::string(6, 'b')}});
    // The limit is inclusive: 6 + 6 is exactly 12 and passes. A separate folder keeps the target
    // empty for the run that fails.
    EXPECT_TRUE(Zeph::ZipHelper::UnZip(archive, (scratch.Path() / "fits").string(), "", true, 12));
    const auto over = Zeph::ZipHelper::UnZip(archive, target.string(), "", true, 11);
    ASSERT_FALSE(over);
    EXPECT_NE(over.error().find("more than 11 bytes"), std::string::npos) << over.error();
    // With a limit of 11, a.bin brings the total to 6 and is written, then b.bin would make it 12.
    // What was unpacked before the error stays on disk.
    EXPECT_TRUE(fs::exists(target / "a.bin"));
    EXPECT_FALSE(fs::exists(target / "b.bin"));
}

TEST_F(ZipHelperTest, DamagedArchivesAndPasswordsAreErrors) {
    std::string bytes = UpdateTest::RawZip({{"a.txt", "hello"}});
    // A zip keeps its directory at the end, so half of the bytes leave an archive without one.
    std::ofstream(archive, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_FALSE(Zeph::ZipHelper::UnZip(archive, target.string(), "", true));
    const std::vector<uint8_t> whole(bytes.begin(), bytes.end());
    // The same bytes unpack in the next step without a password, so the password alone causes this
    // error.
    EXPECT_FALSE(Zeph::ZipHelper::UnZip(whole, target.string(), "secret", true));
    ASSERT_TRUE(Zeph::ZipHelper::UnZip(whole, target.string(), "", true));
    EXPECT_EQ(Read(target / "a.txt"), "hello");
}

// Packing names entries relative to the packed folder, files before folders; what it packs unpacks back.
TEST_F(ZipHelperTest, PackedFilesAndFoldersUnpackAsTheyWere) {
    const fs::path source = scratch.Path() / "source";
    fs::create_directories(source / "AssetBundles" / "deep");
    std::ofstream(source / "top.txt") << "top";
    std::ofstream(source / "AssetBundles" / "a.ab") << "bundle a";
    std::ofstream(source / "AssetBundles" / "deep" / "b.ab") << "bundle b";
    // This link leads back to the folder being packed; following it would never come to an end.
    // The expected names below have no entry for it.
    fs::create_directory_symlink(source, source / "AssetBundles" / "loop");
    // The archive lies beside the source folder, not in it, so it cannot become one of its own
    // entries.
    const std::string folderZip = (scratch.Path() / "folder.zip").string();
    ASSERT_TRUE(Zeph::ZipHelper::ZipFileDirectory(source.string(), folderZip));
    auto archive = Engine::ZipArchive::Open(folderZip);
    ASSERT_TRUE(archive);
    EXPECT_EQ((*archive)->EntryNames(),
              (std::vector<std::string>{"top.txt", "AssetBundles/a.ab", "AssetBundles/deep/b.ab"}));
    ASSERT_TRUE(Zeph::ZipHelper::UnZip(folderZip, target.string(), "", true));
    EXPECT_EQ(Read(target / "AssetBundles" / "deep" / "b.ab"), "bundle b");

    const std::string fileZip = (scratch.Path() / "file.zip").string();
    ASSERT_TRUE(Zeph::ZipHelper::ZipFile((source / "AssetBundles" / "a.ab").string(), fileZip));
    auto single = Engine::ZipArchive::Open(fileZip);
    ASSERT_TRUE(single);
    // A single file is stored under its bare name, without the folders that led to it.
    EXPECT_EQ((*single)->EntryNames(), std::vector<std::string>{"a.ab"});
    const std::string missing = (scratch.Path() / "none.txt").string();
    const auto refused = Zeph::ZipHelper::ZipFile(missing, fileZip, 0, 2048);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "指定要压缩的文件: " + missing + " 不存在!");
}

}  // namespace
