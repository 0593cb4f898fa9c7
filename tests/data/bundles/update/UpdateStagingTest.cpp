// A kill at any point of an update leaves the resources all old or all new: unpacking happens beside,
// the switch only starts once a marker vouches for a complete unpacking, and the next start finishes a
// vouched switch or drops an unvouched one, leaving the stored version for the check to update again.
#include "data/bundles/UpdateStaging.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/bundles/UpdateSystem.h"
#include "data/bundles/update/RawZip.h"
#include "engine/backend/headless/HeadlessEngine.h"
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
    ASSERT_TRUE(UpdateStaging::UnpackAndSwitch(root, {"1.0.0.1", "1.0.0.2"}, 1000));
    EXPECT_EQ(Bundles(), "two a,one b");
    EXPECT_TRUE(Clean());

    // "Data" is a file where the package needs a folder: refused before anything moves.
    Write(root + "/Data", "a file");
    UpdateTest::WriteRawZip(root + "/Download/1.0.0.3/package.zip",
                            {{"AssetBundles/a.ab", "three a"}, {"Data/x.txt", "x"}});
    EXPECT_FALSE(UpdateStaging::UnpackAndSwitch(root, {"1.0.0.3"}, 1000));
    EXPECT_EQ(Bundles(), "two a,one b");
    EXPECT_FALSE(fs::exists(root + "/" + std::string(UpdateStaging::kReady)));

    // The limit holds over all packages together.
    EXPECT_FALSE(UpdateStaging::UnpackAndSwitch(root, {"1.0.0.1", "1.0.0.2"}, 12));
    EXPECT_EQ(Bundles(), "two a,one b");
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
