// A kill at any point of an update leaves the resources all old or all new: unpacking happens beside,
// the switch only starts once a marker vouches for a complete unpacking, and the next start finishes a
// vouched switch or drops an unvouched one, leaving the stored version for the check to update again.
// Packages that would write outside the bundle and data folders, or unpack past their bounds or the
// free disk, are refused before anything is unpacked.
#include "data/bundles/UpdateStaging.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/bundles/UpdateSystem.h"
#include "data/bundles/update/RawZip.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/io/FileSystem.h"
#include "engine/io/ZipWriter.h"
#include "support/ConsoleCapture.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Zeph::UpdateStaging;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct UpdateStagingTest : ::testing::Test {
    UpdateStagingTest() {
        Write(dir / "AssetBundles" / "a.ab", "old a");
        Write(dir / "AssetBundles" / "b.ab", "old b");
    }
    // What an unpacking leaves beside before its switch: the new files, and the marker when complete.
    void Staged(bool marked) {
        Write(dir / UpdateStaging::kUnpacked / "AssetBundles" / "a.ab", "new a");
        Write(dir / UpdateStaging::kUnpacked / "AssetBundles" / "b.ab", "new b");
        if (marked) Write(dir / UpdateStaging::kReady, "ready");
    }
    std::string Bundles() {
        return Read(dir / "AssetBundles" / "a.ab") + "," + Read(dir / "AssetBundles" / "b.ab");
    }
    bool Clean() {
        return !fs::exists(dir / UpdateStaging::kUnpacked) && !fs::exists(dir / UpdateStaging::kReady);
    }

    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};
    Engine::TempFolder folder;
    const fs::path dir = folder.Path();
    const std::string root = dir.string();
};

TEST_F(UpdateStagingTest, AStartFinishesAVouchedSwitchEvenHalfDone) {
    Staged(true);
    // The kill came after the first file had moved.
    fs::rename(dir / UpdateStaging::kUnpacked / "AssetBundles" / "a.ab", dir / "AssetBundles" / "a.ab");
    ASSERT_TRUE(UpdateStaging::Recover(root));
    EXPECT_EQ(Bundles(), "new a,new b");
    EXPECT_TRUE(Clean());
}

TEST_F(UpdateStagingTest, AStartDropsAnUnvouchedUnpacking) {
    Staged(false);
    ASSERT_TRUE(UpdateStaging::Recover(root));
    EXPECT_EQ(Bundles(), "old a,old b");
    EXPECT_TRUE(Clean());
    ASSERT_TRUE(UpdateStaging::Recover(root)) << "nothing to do is fine";
}

TEST_F(UpdateStagingTest, LaterPackagesWinAndAFileWithoutAPlaceChangesNothing) {
    UpdateTest::WriteRawZip(root + "/Download/1.0.0.1/package.zip",
                            {{"AssetBundles/a.ab", "one a"}, {"AssetBundles/b.ab", "one b"}});
    UpdateTest::WriteRawZip(root + "/Download/1.0.0.2/package.zip", {{"AssetBundles\\a.ab", "two a"}});
    ASSERT_TRUE(UpdateStaging::UnpackAndSwitch(root, {"1.0.0.1", "1.0.0.2"}, {1000}));
    EXPECT_EQ(Bundles(), "two a,one b");
    EXPECT_TRUE(Clean());

    // "Data" is a file where the package needs a folder: refused before anything moves.
    Write(root + "/Data", "a file");
    UpdateTest::WriteRawZip(root + "/Download/1.0.0.3/package.zip",
                            {{"AssetBundles/a.ab", "three a"}, {"Data/x.txt", "x"}});
    EXPECT_FALSE(UpdateStaging::UnpackAndSwitch(root, {"1.0.0.3"}, {1000}));
    EXPECT_EQ(Bundles(), "two a,one b");
    EXPECT_FALSE(fs::exists(root + "/" + std::string(UpdateStaging::kReady)));

    // The limit holds over all packages together.
    EXPECT_FALSE(UpdateStaging::UnpackAndSwitch(root, {"1.0.0.1", "1.0.0.2"}, {12}));
    EXPECT_EQ(Bundles(), "two a,one b");
}

struct ForeignCase {
    const char* name;
    UpdateTest::RawEntry entry;  // beside a good bundle
    const char* place;           // where it would have landed, below the persistent folder
};

class ForeignPathTest : public UpdateStagingTest, public ::testing::WithParamInterface<ForeignCase> {};

// A package with any path outside the bundle cache and the data folder is refused whole: not even its
// bundle moves.
TEST_P(ForeignPathTest, RefusesThePackageWholeAndMovesNothing) {
    Write(dir / "SaveDir" / "FullSystem.gsave", "the player's settings");
    UpdateTest::WriteRawZip(root + "/Download/1.0.0.1/package.zip",
                            {{"AssetBundles/a.ab", "new a"}, GetParam().entry, {"Data/t.bytes", "t"}});
    const auto done = UpdateStaging::UnpackAndSwitch(root, {"1.0.0.1"}, {1000});
    ASSERT_FALSE(done);
    EXPECT_NE(done.error().find("outside the bundle and data folders"), std::string::npos) << done.error();
    EXPECT_EQ(Bundles(), "old a,old b");
    EXPECT_EQ(Read(dir / "SaveDir" / "FullSystem.gsave"), "the player's settings");
    if (*GetParam().place) {
        EXPECT_FALSE(fs::exists(dir / GetParam().place)) << GetParam().place;
    }
    EXPECT_FALSE(fs::exists(dir / "Data"));
    EXPECT_TRUE(Clean());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignPathTest,
    ::testing::Values(
        ForeignCase{"TheSaves", {"SaveDir/FullSystem.gsave", "overwritten"}, ""},
        ForeignCase{"TheLogs", {"Log\\2026-01-01-00-00-00.log", "x"}, "Log"},
        ForeignCase{"ThePreferences", {"prefs.json", "{}"}, "prefs.json"},
        ForeignCase{"AFileForTheCacheFolder", {"AssetBundles", "x"}, ""},
        ForeignCase{"AWayOutOfTheCache", {"AssetBundles/../SaveDir/x", "x"}, "SaveDir/x"},
        ForeignCase{"ALinkInTheCache", {"AssetBundles/l.ab", "/etc/passwd", 0120777}, "AssetBundles/l.ab"}),
    [](const auto& info) { return std::string(info.param.name); });

// Declared sizes bound what may be written: each package by a multiple of its own size, and all of them
// by the free space of the disk, before anything is unpacked.
TEST_F(UpdateStagingTest, APackageUnpacksWithinItsRatioAndTheFreeSpace) {
    // A few hundred bytes of zip that inflate to 200 kB: far more than 100 times the package.
    fs::create_directories(dir / "Download" / "1.0.0.1");
    auto writer = Engine::ZipWriter::Create(root + "/Download/1.0.0.1/package.zip");
    ASSERT_TRUE(writer);
    ASSERT_TRUE((*writer)->Add("AssetBundles/a.ab", Engine::FileSystem::AsBytes(std::string(200000, 'z')),
                               Engine::ZipWriter::Compression::Deflated));
    ASSERT_TRUE((*writer)->Close());
    const auto refused = UpdateStaging::UnpackAndSwitch(root, {"1.0.0.1"}, {uint64_t{1} << 30, 100});
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("more than 100 times its"), std::string::npos) << refused.error();
    EXPECT_EQ(Bundles(), "old a,old b");
    ASSERT_TRUE(UpdateStaging::UnpackAndSwitch(root, {"1.0.0.1"}, {uint64_t{1} << 30, 10000}));
    EXPECT_EQ(Read(dir / "AssetBundles" / "a.ab"), std::string(200000, 'z'));

    // No disk has a pebibyte free.
    UpdateTest::WriteRawZip(root + "/Download/1.0.0.2/package.zip",
                            {{"AssetBundles/b.ab", "huge", 0100644, uint64_t{1} << 50}});
    const auto full = UpdateStaging::UnpackAndSwitch(root, {"1.0.0.2"}, {UINT64_MAX, UINT64_MAX});
    ASSERT_FALSE(full);
    EXPECT_NE(full.error().find("are free"), std::string::npos) << full.error();
    EXPECT_EQ(Read(dir / "AssetBundles" / "b.ab"), "old b");
    EXPECT_TRUE(Clean());
}

// The update system finishes the switch when the game starts, and leaves the stored version alone so
// the check updates again.
TEST(UpdateSystemStartTest, InitFinishesAVouchedSwitchBeforeAnyBundleIsRead) {
    EngineTest::GameEngine engine;
    const fs::path dir = engine.persistent.Path();
    Write(dir / "AssetBundles" / "a.ab", "old a");
    Write(dir / UpdateStaging::kUnpacked / "AssetBundles" / "a.ab", "new a");
    Write(dir / UpdateStaging::kReady, "ready");
    Zeph::UpdateSystem updater;
    updater.init();
    EXPECT_EQ(Read(dir / "AssetBundles" / "a.ab"), "new a");
    EXPECT_FALSE(fs::exists(dir / UpdateStaging::kReady));
    EXPECT_FALSE(engine->GetRuntime().GetPrefs().HasKey("ResourceVersion"));
}

}  // namespace
