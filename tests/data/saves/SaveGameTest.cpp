// Slots made from the live game: the slot of a plot-tree node written a moment later and undone when the
// write fails, and the requests that cannot make a slot.

#include <gtest/gtest.h>

#include <string>

#include "core/util/KSUtils.h"
#include "data/saves/SaveServiceFixture.h"
#include "engine/io/FileSystem.h"

namespace Zeph {
namespace {

namespace fs = Engine::FileSystem;

// Plot-tree nodes 101 (day 1) and 105 (day 12); a live save of day 2 on the home map at night.
struct SaveGameTest : SaveServiceTest {
    SaveGameTest() {
        auto first = Row<PlotTreeTable>(101);
        first->day = 1;
        auto last = Row<PlotTreeTable>(105);
        last->day = 12;
        Register<PlotTreeTable>({first, last});
        service = &Start();
        auto live = std::make_shared<SaveData>(EDay::第二天);
        live->finishedTask.Add(100001);
        proxy->SetSaveData(live);
    }
    void LoadMap() {
        proxy->saveMapData = [] {
            auto map = std::make_shared<TempMapData>();
            map->nowMap = EGameMap::家;
            map->nowWeather = EMapWeather::夜晚;
            return map;
        };
    }
    std::shared_ptr<ManualSave> OnDisk() const { return SaveFiles::ImportSaveData<ManualSave>(ManualFile()); }

    SaveService* service = nullptr;
};

TEST_F(SaveGameTest, TheSlotOfANodeIsWrittenAMomentLater) {
    LoadMap();
    service->SaveGame(101, 100100);
    EXPECT_EQ(Logged("游戏标记存档-第一天/101"), 1);
    EXPECT_TRUE(service->systemSave->OpenUIPlotTree);
    EXPECT_EQ(heard->names, std::vector<std::string>{"CV_MENU_REFRESH"});
    EXPECT_EQ(OnDisk(), nullptr);

    engine->Step(10);
    EXPECT_EQ(Logged("游戏剧情存档成功"), 1);
    auto disk = OnDisk();
    ASSERT_TRUE(disk);
    const auto slot = disk->GetNewestSave();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->saveInfo->id, 101u);
    EXPECT_EQ(slot->saveInfo->day, EDay::第一天);  // the day after the node's
    EXPECT_EQ(slot->saveInfo->eGameMap, EGameMap::家);
    EXPECT_EQ(slot->saveInfo->eMapWeather, EMapWeather::夜晚);
    EXPECT_EQ(slot->saveInfo->packageName, "com.zeph.test");
    EXPECT_EQ(slot->lastTaskId, 100100);
    EXPECT_TRUE(slot->finishedTask.Contains(100001));
    EXPECT_EQ(proxy->saveData->lastTaskId, -1);  // the live save is not the slot
    EXPECT_EQ(disk->time.kind, Engine::DateTimeKind::Local);

    service->SaveGame(105, 7);
    engine->Step(10);
    EXPECT_EQ(OnDisk()->saveDic.Count(), 2u);
    EXPECT_EQ(OnDisk()->GetNewestSave()->saveInfo->day, EDay::结局);
    EXPECT_EQ(heard->names.size(), 1u);  // the plot tree was open already
}

TEST_F(SaveGameTest, ASaveWhileGameTimeIsPausedIsWrittenWhenTimeResumes) {
    LoadMap();
    TimerService::Instance().GamePause(true);
    service->SaveGame(101, 1);
    engine->Step(30);
    EXPECT_EQ(OnDisk(), nullptr);
    TimerService::Instance().GamePause(false);
    engine->Step(10);
    EXPECT_TRUE(OnDisk());
}

// Quit inside the moment before a write, and while game time stands still: the waiting slots are
// written then, and the waits that end after it write nothing more.
TEST_F(SaveGameTest, AQuitWritesTheSlotsStillWaitingAndOnlyOnce) {
    LoadMap();
    service->SaveGame(101, 1);
    engine->Step(1);
    TimerService::Instance().GamePause(true);
    service->SaveGame(105, 2);
    engine->Step(30);
    EXPECT_EQ(OnDisk(), nullptr);

    service->OnApplicationQuit();
    const auto disk = OnDisk();
    ASSERT_TRUE(disk);
    EXPECT_TRUE(disk->CheckSave(101));
    EXPECT_EQ(disk->newestSaveId, 105u);
    EXPECT_TRUE(SaveFiles::ImportSaveData<SystemSave>(SystemFile())->OpenUIPlotTree);
    const auto written = fs::ReadBytes(SaveFiles::SaveFolder() + ManualFile()).value();

    TimerService::Instance().GamePause(false);
    engine->Step(10);
    EXPECT_EQ(Logged("游戏剧情存档成功"), 2);
    EXPECT_EQ(fs::ReadBytes(SaveFiles::SaveFolder() + ManualFile()).value(), written);
}

TEST_F(SaveGameTest, AFailedWriteUndoesTheSlotAndKeepsTheFile) {
    LoadMap();
    service->SaveGame(101, 1);
    engine->Step(10);
    const auto before = fs::ReadBytes(SaveFiles::SaveFolder() + ManualFile()).value();
    const auto kept = service->manualSave->GetSave(101);

    // A folder where the temporary file would go makes the write fail.
    ASSERT_TRUE(fs::CreateFolders(SaveFiles::SaveFolder() + "." + ManualFile() + "." +
                                  std::to_string(::gettid()) + ".tmp"));
    service->SaveGame(101, 2);
    service->SaveGame(105, 3);
    engine->Step(10);
    EXPECT_EQ(Logged("游戏剧情存档失败"), 2);
    EXPECT_EQ(service->manualSave->GetSave(101), kept);
    EXPECT_FALSE(service->manualSave->CheckSave(105));
    EXPECT_EQ(service->manualSave->newestSaveId, 101u);
    EXPECT_EQ(fs::ReadBytes(SaveFiles::SaveFolder() + ManualFile()).value(), before);
}

TEST_F(SaveGameTest, RequestsThatCannotMakeASlotKeepThePreviousOne) {
    service->SaveGame(101, 1);  // no map loaded
    LoadMap();
    service->SaveGame(7, 1);  // no such node
    service->SaveGame(0, 1);
    service->SaveGame(-3, 1);
    proxy->SetSaveData(nullptr);
    service->SaveGame(101, 1);  // no game is being played
    engine->Step(10);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(service->manualSave->HasSave());
    EXPECT_FALSE(fs::FileExists(SaveFiles::SaveFolder() + ManualFile()));
    EXPECT_FALSE(service->systemSave->OpenUIPlotTree);
}

}  // namespace
}  // namespace Zeph
