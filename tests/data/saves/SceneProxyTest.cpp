// The live save kept apart from the slots by deep copies, the slot copy with its tasks and map, and the
// reasoning cursor.

#include <gtest/gtest.h>

#include <memory>

#include "core/startup/ZephConfig.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "support/ConsoleCapture.h"

namespace Zeph {
namespace {

// Each test starts with a live save of day two in which task 7 is finished. The engine is declared
// before the proxy, so it is there when the constructor body calls SetSaveData and outlives the
// proxy.
struct SceneProxyTest : ::testing::Test {
    SceneProxyTest() {
        auto save = std::make_shared<SaveData>(EDay::第二天);
        save->finishedTask.Add(7);
        proxy.SetSaveData(save);
    }
    EngineTest::GameEngine engine;
    SceneProxy proxy;
};

TEST_F(SceneProxyTest, TheLiveSaveSharesNothingWithWhatWentIn) {
    auto source = std::make_shared<SaveData>(EDay::第三天);
    source->AddDialogLog(1, 2);
    proxy.SetSaveData(source);
    // The source is changed after it was handed over, once in a set and once in an entry behind a
    // shared pointer. A shallow copy would pass the first check but show dialog 9 in the second.
    source->finishedTask.Add(5);
    source->dialogLogList.front()->dialogId = 9;
    EXPECT_FALSE(proxy.CheckFinishTask(5));
    EXPECT_EQ(proxy.saveData->dialogLogList.front()->dialogId, 2u);
    proxy.AddFinishTask(6);
    // The separation holds in the other direction too: progress in the live save does not reach
    // the slot it came from.
    EXPECT_FALSE(source->finishedTask.Contains(6));
    EXPECT_EQ(proxy.saveData->saveInfo->day, EDay::第三天);

    // Null is accepted and leaves no live save, instead of an empty one.
    proxy.SetSaveData(nullptr);
    EXPECT_EQ(proxy.saveData, nullptr);
}

TEST_F(SceneProxyTest, AStoredSlotWithoutItsRecordsGetsNewOnes) {
    auto bare = std::make_shared<SaveData>();
    // SetSaveData has to fill these three records in its copy, so that later code can use them
    // without a null check.
    bare->saveInfo = nullptr;
    bare->openData = nullptr;
    bare->reasoningInfo = nullptr;
    proxy.SetSaveData(bare);
    ASSERT_TRUE(proxy.saveData);
    EXPECT_TRUE(proxy.saveData->saveInfo && proxy.saveData->openData && proxy.saveData->reasoningInfo);
}

TEST_F(SceneProxyTest, SlotCopiesAreEqualButSeparateAndTakeTheTasksAndTheMap) {
    auto first = proxy.CopySave();
    auto second = proxy.CopySave();
    ASSERT_TRUE(first && second);
    // Different objects by address, yet equal by content, as the Diff below shows.
    EXPECT_NE(first, second);
    EXPECT_NE(first, proxy.saveData);
    EXPECT_EQ(Zeph::Test::Diff(first, second), "");
    EXPECT_TRUE(first->taskIdSet.Empty());
    EXPECT_EQ(first->originMapData, nullptr);  // no map manager: no map

    auto snapshot = std::make_shared<TempMapData>();
    snapshot->nowMap = EGameMap::街角;
    // CopySave asks these two callbacks for the running tasks and the map each time it is called.
    // Until they are set, as in the copies above, it leaves both empty.
    proxy.getAllTaskId = [] {
        Engine::HashSet<int32_t> ids;
        ids.Add(100003);
        return ids;
    };
    proxy.saveMapData = [snapshot] { return snapshot; };
    auto slot = proxy.CopySave();
    EXPECT_TRUE(slot->taskIdSet.Contains(100003));
    // The snapshot goes into the slot by pointer and is not copied again.
    EXPECT_EQ(slot->originMapData, snapshot);
    EXPECT_TRUE(slot->finishedTask.Contains(7));
    // What was gathered belongs to the slot alone; the live save must not pick up the task ids or
    // the map.
    EXPECT_TRUE(proxy.saveData->taskIdSet.Empty());
    EXPECT_EQ(proxy.saveData->originMapData, nullptr);
}

TEST_F(SceneProxyTest, ReasoningCursor) {
    auto withQuestion = std::make_shared<ReasoningPart>();
    auto question = std::make_shared<ReasoningQuestion>();
    question->reasoningQuestionId = 11;
    withQuestion->reasoningQuestions.push_back(question);
    ReasoningConfig day;
    // The second part has no questions, which is the edge case for the second update.
    day.parts = {withQuestion, std::make_shared<ReasoningPart>()};

    proxy.UpdateReasoningPart(day, 0);
    // This reference is kept over both updates, so UpdateReasoningPart has to change the record in
    // place. Replacing the record would leave the reference dangling.
    const ReasoningInfo& info = *proxy.saveData->reasoningInfo;
    EXPECT_EQ(info.nowPart, withQuestion);
    EXPECT_EQ(info.nowQuestion, question);
    proxy.UpdateReasoningPart(day, 1);
    EXPECT_EQ(info.nowState, 1);
    // A part without questions clears the cursor; question 11 of the part before must not linger.
    EXPECT_EQ(info.nowQuestion, nullptr);

    // With data that has no entry for the current day the result is an empty config, not null, so
    // callers can walk its parts at once.
    ZephConfig::reasoningData = std::make_shared<ReasoningData>();
    auto none = proxy.GetReasoningDataNow();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->parts.empty());
    // The data is static and would otherwise still be there for the tests that follow.
    ZephConfig::reasoningData = nullptr;
}

}  // namespace
}  // namespace Zeph
