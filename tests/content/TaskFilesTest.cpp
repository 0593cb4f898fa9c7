// Task sources as the tool compiles them: every task is a NormalTask, left-out members of every nested
// record take the class's defaults, and sources that cannot make a task file are refused.

#include "content/TaskFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nrbf/Reader.h"
#include "story/tasks/NormalTask.h"
#include "story/tasks/TaskData.h"

namespace ContentTest {
namespace {

using nlohmann::json;

// Compiles the source and reads the bytes back with the task classes' own registry, so the tests
// see what a reader of the file gets, not the JSON that went in. A failure at either step is
// recorded with its error text and gives null, so callers assert on the result before they use it.
std::shared_ptr<Zeph::TaskData> Compile(const json& source) {
    auto bytes = ZephContent::StoreTasks(source);
    EXPECT_TRUE(bytes) << bytes.error();
    // EXPECT_TRUE lets the function go on; without this return the read below would dereference a
    // result that holds no bytes.
    if (!bytes) return nullptr;
    Engine::Nrbf::ReadOptions options;
    options.registry = &Zeph::TaskData::FileClasses();
    auto data = Engine::Nrbf::ReadObjectAs<Zeph::TaskData>(*bytes, options);
    EXPECT_TRUE(data) << data.error();
    return data ? *data : nullptr;
}

// The first task names no class and leaves out most members; the second names its class and
// overrides two defaults. Together they tell a default apart from a stored value. The day's key 2
// comes back as 第一天.
TEST(TaskFilesTest, TasksAreNormalTasksWithTheDefaultsOfEveryRecordTheyLeaveOut) {
    const auto data = Compile(json::parse(R"({"dic": [{"key": 2, "value": {"startIndex": 7, "tasks": [
        {"tid": 7, "pre": [{"stateNeed": true}], "choose": {"hideIfNotValid": true},
         "RandomMovs": [{"movName": "e-雨"}], "evt": {"characterId": 2001, "playerEvent": 5}},
        {"$type": "Zeph.NormalTask", "tid": 8, "IsHide": false, "toMapId": 4}]}}]})"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->nowDay, Zeph::EDay::开场);
    const auto day = data->GetTaskData(Zeph::EDay::第一天);
    // Only startIndex is in the source, so -1 here is the default of a day record that is
    // otherwise filled in.
    EXPECT_EQ(day->selectedIndex, -1);
    EXPECT_EQ(day->startIndex, 7);
    ASSERT_EQ(day->tasks.size(), 2u);
    const auto& first = day->tasks[0];
    ASSERT_TRUE(std::dynamic_pointer_cast<Zeph::NormalTask>(first));
    // Hidden is the default, which is why the second task has to store false for the check further
    // down to mean anything.
    EXPECT_TRUE(first->IsHide());
    EXPECT_EQ(first->toMapId, Zeph::EGameMap::None);
    EXPECT_EQ(first->nextTid, -1);
    ASSERT_EQ(first->pre.size(), 1u);
    EXPECT_EQ(first->pre[0]->taskID, -1);
    EXPECT_TRUE(first->pre[0]->stateNeed);
    ASSERT_TRUE(first->choose);
    EXPECT_EQ(first->choose->NextTaskID, -1);
    EXPECT_EQ(first->choose->countdownTaskID, -1);
    EXPECT_TRUE(first->choose->hideIfNotValid);
    ASSERT_EQ(first->RandomMovs.size(), 1u);
    EXPECT_EQ(first->RandomMovs[0]->randomWeight, 1);
    ASSERT_TRUE(first->evt);
    EXPECT_EQ(first->evt->characterId, 2001);
    // A record left out altogether stays null; defaults fill in only the records that are present,
    // such as the choose record with its one member.
    EXPECT_EQ(first->waittime, nullptr);
    EXPECT_FALSE(day->tasks[1]->IsHide());
    EXPECT_EQ(day->tasks[1]->toMapId, Zeph::EGameMap::家);
}

// The name becomes the test's suffix, the source is JSON text, and the reason is a fragment the
// error must contain.
struct RefusedCase {
    const char* name;
    const char* source;
    const char* reason;
};

class TaskFilesRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// Each source is well-formed JSON, so parsing succeeds and the refusal comes from StoreTasks
// itself. Only a fragment of the message is compared, which leaves the rest of its wording free to
// change.
TEST_P(TaskFilesRefusalTest, SaysWhereTheSourceFails) {
    auto bytes = ZephContent::StoreTasks(json::parse(GetParam().source));
    ASSERT_FALSE(bytes);
    EXPECT_NE(bytes.error().find(GetParam().reason), std::string::npos) << bytes.error();
}

INSTANTIATE_TEST_SUITE_P(
    Sources, TaskFilesRefusalTest,
    ::testing::Values(
        RefusedCase{"NotAnObject", "[]", "expected the Zeph.TaskData object"},
        RefusedCase{"UnknownTaskClass",
                    R"({"dic": [{"key": 2, "value": {"tasks": [{"$type": "Zeph.Nope"}]}}]})", "Zeph.Nope"},
        RefusedCase{"TheAbstractBase",
                    R"({"dic": [{"key": 2, "value": {"tasks": [{"$type": "Zeph.Task"}]}}]})", "Zeph.Task"},
        RefusedCase{"UnknownMember", R"({"dic": [{"key": 2, "value": {"tasks": [{"tidd": 1}]}}]})", "tidd"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ContentTest
