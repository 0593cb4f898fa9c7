#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "ConsoleFixture.h"

namespace DiagnosticsTest {
namespace {

using ConcurrencyTest = ConsoleTest;

// Lines "[stamp] t<thread> n<index>": every one exactly once, in order per thread.
void ExpectEveryLineOnceInOrder(const std::string& text, int threads, int perThread) {
    std::vector<int> next(threads, 0);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t t = line.find("] t");
        ASSERT_NE(t, std::string::npos) << line;
        const int thread = std::stoi(line.substr(t + 3));
        const int index = std::stoi(line.substr(line.find(" n", t) + 2));
        ASSERT_LT(thread, threads) << line;
        ASSERT_EQ(index, next[thread]) << "thread " << thread;
        ++next[thread];
    }
    for (int t = 0; t < threads; ++t) EXPECT_EQ(next[t], perThread) << "thread " << t;
}

void LogLines(int thread, int count) {
    for (int i = 0; i < count; ++i) Kestrel::KSLogger::Log(fmt::format("t{} n{}", thread, i));
}

// Enough lines for a rotation, written while the main thread runs frames and takes lines too.
TEST_F(ConcurrencyTest, LinesFromSeveralThreadsReachTheFilesOnceEachInOrderPerThread) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = KSConsole::maxLinesForAsyncRecord / kThreads + 500;
    StartEngine(/*pinClock=*/false);  // the real wall clock may be read from any thread
    KSConsole& console = Console();
    engine->Step();

    std::atomic<int> running{kThreads};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([t, &running] {
            LogLines(t, kPerThread);
            --running;
        });
    while (running > 0) {
        console.FlushLogForTest();
        engine->Step();
    }
    for (auto& w : workers) w.join();
    engine.reset();  // the rest is written when the console goes away

    ExpectEveryLineOnceInOrder(AllLogText(), kThreads, kPerThread);
}

// Only the main thread may make the console's scene object: a worker's calls before that wait for it,
// and keep their order with the calls that follow.
TEST_F(ConcurrencyTest, CallsFromAWorkerBeforeTheConsoleExistsAreFiledByTheMainThread) {
    constexpr int kLines = 1000;
    StartEngine(/*pinClock=*/false);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        LogLines(0, kLines);
        done = true;
    });
    while (!done) engine->Step();
    worker.join();
    engine->Step();  // the worker may have finished before any frame ran: the hand-over is at a frame
    EXPECT_EQ(engine->GetWorld().FindObjectsOfType<KSConsole>().size(), 1u);

    std::string shown;
    for (const auto& m : Shown())
        if (m.type == Kind::NORMAL) shown += m.text + "\n";
    ExpectEveryLineOnceInOrder(shown, 1, kLines);
    engine.reset();
    const std::string filed = AllLogText();
    ExpectEveryLineOnceInOrder(filed, 1, kLines);
}

}  // namespace
}  // namespace DiagnosticsTest
