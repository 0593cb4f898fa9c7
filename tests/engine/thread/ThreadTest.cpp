#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/Thread.h"
#include "engine/thread/WorkerPool.h"
#include "support/Quiet.h"

namespace {

TEST(ThreadTest, StopRequestEndsTheLoopAndJoinWaitsForIt) {
    std::atomic<int> passes{0};
    std::atomic<bool> ended{false};
    {
        Engine::Thread t("worker", [&](std::stop_token stop) {
            while (!stop.stop_requested()) passes.fetch_add(1);
            ended = true;
        });
        while (passes.load() == 0) std::this_thread::yield();
    }  // the destructor stops and joins
    EXPECT_TRUE(ended);
}

TEST(ThreadTest, WorkPostedFromAWorkerRunsOnTheMainThreadAtTheNextFrame) {
    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    auto& runtime = engine.GetRuntime();
    const auto mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    uint64_t ranInFrame = 0;
    runtime.GetWorkers().Submit([&] {
        runtime.GetMainQueue().Post([&] {
            ranOn = std::this_thread::get_id();
            ranInFrame = runtime.GetClock().FrameCount();
        });
    });
    runtime.GetWorkers().WaitIdle();
    EXPECT_EQ(ranInFrame, 0u);
    engine.Step();
    EXPECT_EQ(ranOn, mainId);
    EXPECT_EQ(ranInFrame, 1u);
}

// The queue keeps its storage from drain to drain; work posted by work waits for the next drain all the
// same, and nothing runs twice.
TEST(ThreadTest, WorkPostedWhileDrainingRunsAtTheNextDrainOnce) {
    Engine::MainThreadQueue queue;
    std::vector<std::string> ran;
    for (int round = 0; round < 3; ++round) {
        queue.Post([&, round] {
            ran.push_back("posted " + std::to_string(round));
            queue.Post([&, round] { ran.push_back("posted by " + std::to_string(round)); });
        });
        queue.Drain();
    }
    queue.Drain();
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"posted 0", "posted by 0", "posted 1", "posted by 1", "posted 2",
                                             "posted by 2"}));
    EXPECT_TRUE(queue.Empty());
}

// Two workers, a slow job first: held jobs still run one after the other in submission order, the ones a
// job submits after those before them, all within one wait.
TEST(ThreadTest, HeldJobsRunOnlyWhenWaitedForOneAtATimeInSubmissionOrder) {
    Engine::WorkerPool pool("held", 2, Engine::WorkerStart::OnWait);
    std::mutex mutex;
    std::vector<std::string> ran;
    auto note = [&](const char* name) {
        std::lock_guard lock(mutex);
        ran.emplace_back(name);
    };
    pool.Submit([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        note("slow");
        pool.Submit([&] { note("submitted by slow"); });
    });
    pool.Submit([&] { note("fast"); });
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(ran.empty());
    }
    pool.WaitIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"slow", "fast", "submitted by slow"}));
}

}  // namespace
