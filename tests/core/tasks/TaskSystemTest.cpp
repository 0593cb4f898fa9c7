/*
 * Drives a TaskSystem by hand, one update call per simulated frame, and checks which tasks tick,
 * in what order and when they leave. Scripted tasks push their names into a record owned by the
 * fixture; Frame clears that record, updates once and returns a copy, so an expectation describes
 * a single frame. Bodies may add or remove tasks, themselves included, while the update that
 * called them is still running. The last tests watch the release of captured data and the one-shot
 * NextFrameTask.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tasks/NextFrameTask.h"
#include "core/tasks/TaskSystem.h"

namespace {

using Kestrel::KSTask;
using Zeph::TaskSystem;

// Writes its name to the shared record on each tick and answers whatever `body` says (false without one).
struct Scripted : KSTask {
    Scripted(std::string name, std::vector<std::string>& ticks) : name(std::move(name)), ticks(ticks) {}
    bool update(float) override {
        ticks.push_back(name);
        ++runs;
        // An empty body short-circuits to false, which ends the task after one tick; true keeps it
        // for the next frame.
        return body && body();
    }
    std::string name;
    std::vector<std::string>& ticks;
    std::function<bool()> body;
    int runs = 0;
};

struct TaskSystemTest : ::testing::Test {
    std::shared_ptr<Scripted> Add(const std::string& name, std::function<bool()> body = {}) {
        auto task = Make(name, std::move(body));
        tasks.addTask(task);
        return task;
    }
    // Builds a task without adding it, so that a body can hand it to the system in the middle of a
    // tick.
    std::shared_ptr<Scripted> Make(const std::string& name, std::function<bool()> body = {}) {
        auto task = std::make_shared<Scripted>(name, ticks);
        task->body = std::move(body);
        return task;
    }
    // The names ticked in one frame.
    std::vector<std::string> Frame() {
        ticks.clear();
        tasks.update(0.016f);
        return ticks;
    }

    TaskSystem tasks;
    std::vector<std::string> ticks;
};

TEST_F(TaskSystemTest, TasksTickInAddedOrderUntilTheyAnswerFalse) {
    auto once = Add("once");
    // The body compares 1 > 0 in the first frame and 0 > 0 in the second, so this task ticks
    // twice.
    int left = 2;
    auto thrice = Add("thrice", [&] { return --left > 0; });
    EXPECT_TRUE(once->isEnable());
    EXPECT_EQ(Frame(), (std::vector<std::string>{"once", "thrice"}));
    EXPECT_FALSE(once->isUpdating());
    EXPECT_EQ(Frame(), (std::vector<std::string>{"thrice"}));
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(once->runs, 1);
    EXPECT_EQ(thrice->runs, 2);

    tasks.addTask(once);  // a finished task is not ticked again
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TaskSystemTest, ATaskAddedDuringATickIsFirstTickedNextFrame) {
    auto late = Make("late");
    Add("adder", [&] {
        tasks.addTask(late);
        return false;
    });
    Add("after");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"adder", "after"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"late"}));
}

// Removals during a tick: the removed tasks are not ticked, and neither the next task nor a task added
// in the same tick takes their place.
TEST_F(TaskSystemTest, TasksRemovedDuringATickLeaveAtOnceWithoutDisturbingTheOthers) {
    auto stays = [] { return true; };
    // Declared ahead of the bodies, which capture them by reference: third and self are assigned
    // only after the lambdas that use them exist.
    std::shared_ptr<Scripted> first, third, self, added = Make("added");
    first = Add("first", stays);
    Add("remover", [&] {
        tasks.removeTask(first);
        tasks.removeTask(third);
        tasks.addTask(added);
        return true;
    });
    third = Add("third", stays);
    self = Add("self", [&] {
        tasks.removeTask(self);
        return true;
    });
    Add("last", stays);

    // first had its turn before remover ran, so it still shows here; third is taken out ahead of
    // its turn. In the second frame remover repeats its removals and its add, and added still
    // ticks once.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"first", "remover", "self", "last"}));
    EXPECT_FALSE(third->isEnable());
    EXPECT_EQ(Frame(), (std::vector<std::string>{"remover", "last", "added"}));
}

TEST_F(TaskSystemTest, ClearAllDisablesFinishedAndRunningTasksAndStopsTheTick) {
    auto finished = Add("finished");
    auto running = Add("running", [] { return true; });
    // One frame brings the two tasks into different states: finished has answered false, running
    // is still live.
    Frame();
    tasks.clearAll();
    EXPECT_FALSE(finished->isEnable());
    EXPECT_FALSE(running->isEnable());
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TaskSystemTest, AFinishedTaskNobodyHoldsIsFreedWithWhatItCaptured) {
    auto captured = std::make_shared<int>(7);
    std::weak_ptr<int> watch = captured;
    tasks.addTask(std::make_shared<Kestrel::NextFrameTask>([captured](const std::vector<std::any>&) {},
                                                           std::vector<std::any>{}));
    // From here the task's action holds the only reference to the value, so the weak pointer
    // expires only if the system lets go of the task.
    captured.reset();
    Frame();
    EXPECT_TRUE(watch.expired());
}

TEST_F(TaskSystemTest, ANextFrameTaskRunsItsActionWithItsDataInTheFirstTickOnly) {
    std::vector<std::string> seen;
    tasks.addTask(std::make_shared<Kestrel::NextFrameTask>(
        [&](const std::vector<std::any>& data) {
            for (const auto& item : data) seen.push_back(std::any_cast<std::string>(item));
        },
        std::vector<std::any>{std::string("a"), std::string("b")}));
    // A null action must get through its tick without being called.
    tasks.addTask(std::make_shared<Kestrel::NextFrameTask>(nullptr, std::vector<std::any>{}));
    EXPECT_TRUE(seen.empty());
    Frame();
    // A second frame would append the data again if the action ran more than once.
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
