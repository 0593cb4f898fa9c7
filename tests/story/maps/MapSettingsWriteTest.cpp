// The settings written at a map change: the io workers do the disk's part, and what is written later
// still lands after it, also when the game quits at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/util/KSUtils.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "engine/io/FileSystem.h"
#include "story/maps/MapFixture.h"

namespace MapTest {
namespace {

namespace fs = Engine::FileSystem;

// Sets red dots in the system save, changes the map and reads the save file back to see which
// values reached the disk. Written and WrittenDot look at the stored file, not at the service's
// memory, so a test first steps frames or shuts the runtime down to let the write finish. SetUp
// enters the main street, which makes 家 a real change of map. saveSystemFlag stands for changes
// not yet written.
class MapSettingsWriteTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        Enter(EGameMap::主街道);
    }
    static std::shared_ptr<SystemSave> Written() {
        return SaveFiles::ImportSaveData<SystemSave>(SaveFiles::GetSaveFileName(SaveFiles::kSystem));
    }
    static bool WrittenDot(const std::string& key) {
        // A save that cannot be read and a key that is absent both give false, so true proves that
        // the dot was stored and set.
        const auto written = Written();
        const bool* shown = written ? written->RedDot.Find(key) : nullptr;
        return shown && *shown;
    }
};

TEST_F(MapSettingsWriteTest, TheChangedSettingsAreOnDiskAfterTheChangeAndLoggedOnce) {
    Saves().SetRedDot("beforeTheStairs", true);
    Enter(EGameMap::家);
    Step();
    EXPECT_TRUE(WrittenDot("beforeTheStairs"));
    EXPECT_EQ(Count("游戏系统存档成功"), 1);
    EXPECT_FALSE(Saves().saveSystemFlag);
}

TEST_F(MapSettingsWriteTest, AWriteRightAfterTheChangeLandsAfterTheChangesOwn) {
    Saves().SetRedDot("first", true);
    maps->ChangeMap(EGameMap::家, false, nullptr);
    Saves().SetRedDot("second", true);  // as when the settings panel closes within the same frame
    // No frame is stepped since the map change, so this newer content is requested while the
    // change's own write may still be under way.
    Saves().ExportSystemSave(false);
    Step(2);
    EXPECT_TRUE(WrittenDot("first"));
    EXPECT_TRUE(WrittenDot("second")) << "the older content must not replace the newer";
    EXPECT_EQ(Count("游戏系统存档成功"), 2);
}

TEST_F(MapSettingsWriteTest, AQuitRightAfterTheChangeStillWritesTheSettings) {
    Saves().SetRedDot("atQuit", true);
    maps->ChangeMap(EGameMap::家, false, nullptr);
    engine->GetRuntime().Shutdown();
    EXPECT_TRUE(WrittenDot("atQuit"));
}

TEST_F(MapSettingsWriteTest, AFailedWriteKeepsTheChangeForTheNextMoment) {
    const std::string folder = Kestrel::KSUtils::getPersistentPathWrite("SaveDir");
    if (fs::FolderExists(folder)) {
        ASSERT_TRUE(fs::DeleteFolder(folder));
    }
    // A plain file now holds the save folder's path, so the folder cannot be created and the write
    // fails.
    ASSERT_TRUE(fs::Write(folder, "in the way"));
    Saves().SetRedDot("blocked", true);
    Enter(EGameMap::家);
    Step();
    EXPECT_EQ(Count("游戏系统存档失败"), 1);
    EXPECT_TRUE(Saves().saveSystemFlag);

    ASSERT_TRUE(fs::DeleteFile(folder));
    // Nothing is set again here: the flag kept from the failed write is what makes the shutdown
    // write the dot.
    engine->GetRuntime().Shutdown();
    EXPECT_TRUE(WrittenDot("blocked"));
}

}  // namespace
}  // namespace MapTest
