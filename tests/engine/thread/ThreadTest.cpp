#include <gtest/gtest.h>

#include <atomic>

#include "engine/backend/headless/HeadlessEngine.h"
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

}  // namespace
