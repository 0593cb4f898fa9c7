// The slot records: a slot's defaults and dialogue log, the slots with their one-step undo, their order,
// free ids, what a stored slots file keeps, and the integer vector's hash.

#include <gtest/gtest.h>

#include <memory>

#include "data/saves/ManualSave.h"
#include "data/saves/SVector3Int.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "support/Quiet.h"

namespace Zeph {
namespace {

// Builds a slot for day two that differs from the others just in its id and time. The id matters
// most, because ManualSave files a slot under saveInfo->id, so storing a second slot with the same
// id replaces the first.
std::shared_ptr<SaveData> Slot(uint32_t id, int64_t ticks = 0) {
    auto save = std::make_shared<SaveData>(EDay::第二天);
    save->saveInfo->id = id;
    save->saveInfo->time.ticks = ticks;
    return save;
}

TEST(SaveSlotRecordsTest, ANewSlotAndItsDialogueLog) {
    SaveData save(EDay::第四天);
    EXPECT_EQ(save.lastTaskId, -1);
    EXPECT_EQ(save.saveInfo->day, EDay::第四天);
    EXPECT_EQ(save.saveInfo->name, "");
    EXPECT_FALSE(save.originMapData);
    ASSERT_TRUE(save.openData && save.reasoningInfo);
    // The loop runs kDialogLogLimit + 1 times, one entry more than the log holds. The entry with
    // id 0 is dropped from the front, so the log starts at 1 and ends at the limit itself.
    for (uint32_t i = 0; i <= SaveData::kDialogLogLimit; ++i) save.AddDialogLog(1, i);
    ASSERT_EQ(save.dialogLogList.size(), SaveData::kDialogLogLimit);
    EXPECT_EQ(save.dialogLogList.front()->dialogId, 1u);
    EXPECT_EQ(save.dialogLogList.back()->dialogId, SaveData::kDialogLogLimit);
}

// Slots 1 and 2, 2 written last.
struct ManualSaveTest : ::testing::Test {
    ManualSaveTest() {
        manual.SetSave(Slot(1));
        manual.SetSave(Slot(2));
    }
    // Declared before manual, so the engine already exists when the constructor body stores its
    // slots and is destroyed after them.
    Engine::HeadlessEngine engine{1.0f / 60.0f, EngineTest::Quiet()};  // the clock of ClearSave
    ManualSave manual;
};

TEST_F(ManualSaveTest, UndoOfANewSlotRemovesItAndRestoresTheNewest) {
    manual.SetSave(Slot(3));
    EXPECT_EQ(manual.newestSaveId, 3u);
    manual.RecoverSave();
    EXPECT_FALSE(manual.CheckSave(3));
    EXPECT_EQ(manual.saveDic.Count(), 2u);
    EXPECT_EQ(manual.newestSaveId, 2u);
    // The first undo used up the stored step, so this one must change nothing: slot 2 stays and
    // remains the newest.
    manual.RecoverSave();  // one step only
    EXPECT_EQ(manual.saveDic.Count(), 2u);
    EXPECT_EQ(manual.newestSaveId, 2u);
}

TEST_F(ManualSaveTest, UndoOfAReplacedSlotGivesTheOldContentBack) {
    // Shared pointers compare by identity, so the checks against old prove that the undo puts back
    // the very same object and not an equal copy.
    const auto old = manual.GetSave(1);
    manual.SetSave(Slot(1));
    EXPECT_NE(manual.GetSave(1), old);
    // Replacing a slot also makes it the newest. Slot 2 held that place before, and the undo has
    // to hand it back.
    EXPECT_EQ(manual.GetNewestSave(), manual.GetSave(1));
    manual.RecoverSave();
    EXPECT_EQ(manual.GetSave(1), old);
    EXPECT_EQ(manual.newestSaveId, 2u);
    EXPECT_EQ(manual.lastSave, nullptr);
}

TEST_F(ManualSaveTest, OrderFreeIdsAndClearing) {
    manual.SetSave(Slot(4, 30));
    // GetSave hands out the stored object, so setting the time here changes the slot itself. The
    // slots 4, 1 and 2 now have the ticks 30, 20 and 10, and the list runs from latest to
    // earliest: 4, 1, 2.
    manual.GetSave(1)->saveInfo->time.ticks = 20;
    manual.GetSave(2)->saveInfo->time.ticks = 10;
    const auto list = manual.GetSaveList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->saveInfo->id, 4u);
    EXPECT_EQ(list[2]->saveInfo->id, 2u);
    // The ids 1, 2 and 4 are taken, so the lowest gap is 3, not the number after the highest.
    EXPECT_EQ(manual.GetNewSaveId(), 3);
    // No slot has the id 9; removing it must do no harm.
    manual.RemoveSave(9);
    manual.ClearSave();
    EXPECT_FALSE(manual.HasSave());
    EXPECT_EQ(manual.GetNewestSave(), nullptr);
    // Ids start at 1, also when there are no slots.
    EXPECT_EQ(manual.GetNewSaveId(), 1);
    EXPECT_EQ(manual.time.kind, Engine::DateTimeKind::Local);
}

TEST_F(ManualSaveTest, AStoredSlotsFileKeepsEverythingButTheUndoState) {
    auto slot = manual.GetSave(2);
    slot->AddDialogLog(3, 20000001);
    slot->finishedTask.Add(100001);
    slot->reasoningInfo->answerQuestionSet.Add(5);
    slot->originMapData = std::make_shared<TempMapData>();
    auto role = std::make_shared<TempRoleData>();
    role->characterId = 1;
    role->pos = SVector3(1, 2, 3);
    role->idleType = EIdleType::站姿0闲置;
    slot->originMapData->roleList.push_back(role);
    slot->originMapData->nowMap = EGameMap::家;
    manual.time = Engine::DateTime::FromUnixSeconds(1.7e9, Engine::DateTimeKind::Local);
    manual.SetSave(Slot(2));  // leaves undo state behind

    auto bytes = Engine::Nrbf::WriteObject(manual);
    ASSERT_TRUE(bytes) << bytes.error();
    Engine::Nrbf::ReadOptions options;
    options.registry = &ManualSave::FileClasses();
    auto read = Engine::Nrbf::ReadObjectAs<ManualSave>(*bytes, options);
    ASSERT_TRUE(read) << read.error();
    // The comparison must come out empty although manual still holds its undo state, so the undo
    // members are checked one by one below. A file that is read back starts without a step to
    // undo.
    EXPECT_EQ(Zeph::Test::Diff(*read, std::make_shared<ManualSave>(manual)), "");
    EXPECT_EQ((*read)->newSaveId, 0u);
    EXPECT_EQ((*read)->lastSave, nullptr);
    EXPECT_EQ((*read)->lastNewesetSaveId, 0u);
}

TEST(SaveSlotRecordsTest, IntegerVectorHash) {
    // With all components zero the products vanish and the added constant is left.
    EXPECT_EQ(SVector3Int(0, 0, 0).GetHashCode(), 70778232);
    // Unsigned arithmetic wraps modulo 2^32 where signed overflow would be undefined. x and y are
    // multiplied and z goes in as it is: for (1, 2, 3) the sum wraps to 3530614878, which is
    // -764352418 as a signed value.
    const uint32_t expected = 3u - 2087829359u * 1u - 1521134295u * 2u + 70778232u;
    EXPECT_EQ(SVector3Int(1, 2, 3).GetHashCode(), static_cast<int32_t>(expected));
    EXPECT_EQ(SVector3Int(1, 2, 3), SVector3Int(Engine::Vector3Int(1, 2, 3)));
    EXPECT_NE(SVector3Int(1, 2, 3), SVector3Int(1, 2, 4));
}

}  // namespace
}  // namespace Zeph
