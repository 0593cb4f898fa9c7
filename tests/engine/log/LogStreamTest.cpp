/*
 * Follows log entries from the Log calls to the subscribers of a headless engine. Entries logged
 * on the main thread arrive during the call, while those from other threads, or from inside a
 * subscriber, wait for the next engine step. The fixture collects everything in `seen`, so its
 * size before and after Step shows which way an entry took.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/backend/headless/HeadlessEngine.h"
#include "support/Quiet.h"
#include "engine/log/Log.h"

namespace {

struct LogStreamTest : ::testing::Test {
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    std::vector<Engine::LogEntry> seen;
    // Declared last because members are initialised in order: it needs the engine to subscribe to
    // and `seen` to write into.
    int token = engine.GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) { seen.push_back(e); });
};

TEST_F(LogStreamTest, MainThreadEntriesArriveAtOnceWithTypeAndTrace) {
    Engine::Log::Info("hello");
    Engine::Log::Error("broken");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "hello");
    EXPECT_EQ(seen[0].type, Engine::LogType::Log);
    EXPECT_TRUE(seen[0].stackTrace.empty());
    EXPECT_EQ(seen[1].type, Engine::LogType::Error);
    EXPECT_FALSE(seen[1].stackTrace.empty());
    // Absolute addresses move with every run; traces must not carry them.
    EXPECT_EQ(seen[1].stackTrace.find(" [0x"), std::string::npos) << seen[1].stackTrace;
}

TEST_F(LogStreamTest, WorkerEntriesArriveOnTheMainThreadNextFrame) {
    const auto mainId = std::this_thread::get_id();
    std::thread::id deliveredOn;
    engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry&) { deliveredOn = std::this_thread::get_id(); });
    std::thread worker([] {
        for (int i = 0; i < 3; ++i) Engine::Log::Warning("from worker " + std::to_string(i));
    });
    worker.join();
    // The worker has finished, so an empty list means that its entries are waiting, not that they
    // are still to be logged.
    EXPECT_TRUE(seen.empty());
    engine.Step();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].text, "from worker 2");
    EXPECT_EQ(seen[2].type, Engine::LogType::Warning);
    // Delivery happens inside Step, on the thread that calls it, so subscribers need no locking
    // against workers.
    EXPECT_EQ(deliveredOn, mainId);
}

TEST_F(LogStreamTest, SubscriberThatLogsDoesNotRecurse) {
    int calls = 0;
    engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
        ++calls;
        if (e.text == "first") Engine::Log::Info("second");
    });
    Engine::Log::Info("first");
    // "second" was logged during the delivery of "first" and is held back; delivered at once, it
    // would have made this 2.
    EXPECT_EQ(calls, 1);
    engine.Step();
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text, "second");
}

TEST_F(LogStreamTest, ExceptionEntriesCarryTheExceptionText) {
    try {
        throw std::runtime_error("disk on fire");
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
    // No Step is needed: on the main thread exceptions arrive at once, like other entries.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, Engine::LogType::Exception);
    EXPECT_EQ(seen[0].text, "disk on fire");
}

}  // namespace
