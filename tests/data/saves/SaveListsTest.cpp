// The lists offered to a slot picker and to the developers: a day's slot headers and the stored files of
// a save folder.

#include <gtest/gtest.h>

#include "data/saves/SaveServiceFixture.h"
#include "engine/io/FileSystem.h"

namespace Zeph {
namespace {

std::shared_ptr<SaveData> Slot(uint32_t id, EDay day, int64_t ticks, bool withMap) {
    auto slot = std::make_shared<SaveData>(day);
    slot->saveInfo->id = id;
    slot->saveInfo->time.ticks = ticks;
    if (withMap) slot->originMapData = std::make_shared<TempMapData>();
    return slot;
}

TEST_F(SaveServiceTest, TheSlotsOfADayWithAMapComeNewestFirst) {
    SaveService& service = Start();
    for (const auto& slot : {Slot(1, EDay::第二天, 100, true), Slot(2, EDay::第二天, 300, true),
                             Slot(3, EDay::第二天, 500, false), Slot(4, EDay::第三天, 900, true),
                             Slot(5, EDay::第二天, 200, true)})
        service.manualSave->SetSave(slot);
    std::vector<uint32_t> ids;
    for (const auto& header : service.GetSaveDataList(EDay::第二天)) ids.push_back(header->id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 5, 1}));
    EXPECT_TRUE(service.GetSaveDataList(EDay::第九天).empty());
}

TEST_F(SaveServiceTest, SaveFileListsNameTheStoredFilesOrSayThereAreNone) {
    Start();
    EXPECT_EQ(SaveService::GetSaveFileList(ESaveDir::Develop), std::vector<std::string>{"无"});
    Store(OneSlot(), ManualFile());
    Store(SystemSave(), SystemFile());
    ASSERT_TRUE(Engine::FileSystem::Write(SaveFiles::SaveFolder() + "notes.txt", "not a save"));
    EXPECT_EQ(SaveService::GetSaveFileList(ESaveDir::RunTime),
              (std::vector<std::string>{"FullManual", "FullSystem"}));

    EXPECT_EQ(SaveService::GetSaveFileList(ESaveDir::None), std::vector<std::string>{"无"});
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace Zeph
