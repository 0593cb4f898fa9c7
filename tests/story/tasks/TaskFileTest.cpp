// Reading the task file: a file that is missing, damaged, null or of another class leaves a task data
// without tasks and says why; the sample package's file loads.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephConfigFixture.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/GameSamples.h"
#include "fixtures/nrbf/TaskSamples.h"
#include "story/tasks/TaskData.h"
#include "support/ConsoleCapture.h"

namespace Zeph {
namespace {

// Turns a record graph into the bytes of a task file, which the tests place where
// ZephConfig::ImportTask looks for it. The damaged cases share one body: each makes its bytes, or
// none, and the import must still return a usable task data and log one error naming the file. The
// good case compares the reading with the sample and then imports again to see the first graph
// freed. The last test leaves these helpers aside and reads the file of the sample package through
// a running engine, collecting errors and warnings.
std::vector<uint8_t> Stored(const Engine::Record& root) {
    return Engine::Nrbf::WriteObject(root).value();
}

struct HostileCase {
    const char* name;
    // A function and not finished bytes, so that the samples are built and written when the test
    // body runs, not while the cases are being registered.
    std::function<std::optional<std::vector<uint8_t>>()> bytes;  // nullopt: no file
    const char* reason;
};

class TaskFileReadTest : public CoreTest::ConfigTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(TaskFileReadTest, LeavesNoTasksAndSaysWhy) {
    if (auto bytes = GetParam().bytes()) WriteAsset("DataAsset/Tasks/Prd.gtsk", *bytes);
    const auto data = ZephConfig::ImportTask("Prd");
    // Even a failed import returns an object, so its callers can go on to dic and GetTaskData; the
    // checks below rely on that too.
    ASSERT_TRUE(data);
    EXPECT_EQ(data->dic.Count(), 0u);
    // Day one has no entry here, yet GetTaskData hands out an empty configuration instead of null.
    EXPECT_TRUE(data->GetTaskData(EDay::第一天)->tasks.empty());
    const auto errors = Lines(Engine::LogType::Error);
    // Stops the test on another count, since errors[0] below needs an entry to exist.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tasks/Prd.gtsk"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, TaskFileReadTest,
    ::testing::Values(HostileCase{"Missing", [] { return std::nullopt; }, "cannot be read"},
                      HostileCase{"Truncated",
                                  [] {
                                      auto bytes = Stored(*Zeph::Test::SampleTasks());
                                      // Keeps the first half of a valid file, so the reading
                                      // starts well and runs out of bytes on the way.
                                      bytes.resize(bytes.size() / 2);
                                      return bytes;
                                  },
                                  ""},
                      HostileCase{"RandomBytes",
                                  [] {
                                      // The fixed seed makes the same 4096 bytes on each run, so a
                                      // failure can be repeated.
                                      std::mt19937 random(11);
                                      std::vector<uint8_t> bytes(4096);
                                      for (auto& b : bytes) b = static_cast<uint8_t>(random());
                                      return bytes;
                                  },
                                  ""},
                      HostileCase{"ClassOutsideTheFile",
                                  [] { return Stored(*Zeph::Test::SampleReasoning()); },
                                  "unknown class Zeph.ReasoningData"},
                      HostileCase{"AnotherRootClass", [] { return Stored(TaskConfig()); },
                                  "holds a Zeph.TaskConfig, not a Zeph.TaskData"},
                      HostileCase{"NullRoot",
                                  [] {
                                      // Header (root 1, header -1, version 1.0), a null, the end.
                                      return std::vector<uint8_t>{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1,
                                                                  0, 0, 0, 0, 0, 0,    0,    10,   11};
                                  },
                                  "holds null"}),
    [](const auto& info) { return info.param.name; });

class TaskFileTest : public CoreTest::ConfigTest {};

TEST_F(TaskFileTest, ReadsTheDataSetsTasksWhoseChoicePointsBackWithoutOwningThem) {
    WriteAsset("DataAsset/Tasks/Prd.gtsk", Stored(*Zeph::Test::SampleTasks()));
    auto data = ZephConfig::ImportTask("Prd");
    EXPECT_EQ(Zeph::Test::Diff(data, Zeph::Test::SampleTasks()), "");
    EXPECT_TRUE(Lines(Engine::LogType::Error).empty());
    // A weak pointer watches the task without keeping it alive; a shared one would make the check
    // after the second import fail.
    const std::weak_ptr<Task> task = data->GetTask(200001);
    ASSERT_FALSE(task.expired());
    // The choice leads back to the task that owns it. If that way back owned the task as well, the
    // two would hold each other and the expiry below could not happen.
    EXPECT_EQ(task.lock()->choose->task.lock(), task.lock());
    // What the next game scene's reading of the file does to this one.
    data = ZephConfig::ImportTask("Prd");
    EXPECT_TRUE(task.expired()) << "the tasks of the earlier reading are freed";
}

TEST(SampleTaskFileTest, TheOpeningAndDayOneLoadFromThePackage) {
    // Declared before the engine, and so destroyed after it: the log subscriber holds a reference
    // to this list.
    std::vector<std::string> problems;
    EngineTest::GameEngine engine(1.0f / 60.0f, EngineTest::GameEngine::SamplePackage());
    // Subscribed before the import, because messages logged earlier than this are not collected.
    engine->GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Warning)
            problems.push_back(e.text);
    });
    const auto data = ZephConfig::ImportTask("Prd");
    ASSERT_TRUE(problems.empty()) << problems.front();
    const auto opening = data->GetTaskData(EDay::开场);
    EXPECT_EQ(opening->startIndex, 200001);
    // GetTask searches by id over the days, so the start index needs no day to go with it.
    const auto start = data->GetTask(opening->startIndex);
    ASSERT_TRUE(std::dynamic_pointer_cast<NormalTask>(start));
    EXPECT_EQ(start->playMovieByDay->eventName, "0-开场序幕");
    EXPECT_EQ(start->toMapId, EGameMap::None) << "left out: the class's default";
    const auto day = data->GetTaskData(EDay::第一天);
    EXPECT_EQ(day->startIndex, 200011);
    ASSERT_EQ(day->tasks.size(), 11u);
    const auto window = data->GetTask(200002);
    // The assertion guards the dereference of evt that follows, and also pins that this task has
    // no preconditions.
    ASSERT_TRUE(window && window->evt && window->pre.empty());
    EXPECT_EQ(window->evt->playerEvent, EPlayerEvent::鼠标点击);
    const auto choice = data->GetTask(200003);
    // This task is driven by its choice and has no event, the opposite of the one before.
    ASSERT_TRUE(choice && choice->choose && !choice->evt);
    EXPECT_TRUE(choice->pre[0]->stateNeed);
    EXPECT_EQ(choice->choose->NextTaskID, -1) << "left out: the class's default";
    EXPECT_EQ(choice->choose->dic.Count(), 2u);
    EXPECT_EQ(choice->nextTid, -1);
}

}  // namespace
}  // namespace Zeph
