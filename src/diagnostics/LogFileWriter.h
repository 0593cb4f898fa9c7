#pragma once
// The background writer of the log file: lines from any thread wait in a queue, and the thread
// "LogThread", at the lowest priority, appends at most ten of them to the current file every 100 ms,
// opening and closing the file each time. Stopping writes what is still queued, up to a bound, before
// the thread ends. A write that fails ends file logging with one warning on the platform log, and
// lines are refused from then on so nothing piles up.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>

#include "engine/thread/Thread.h"

namespace Kestrel {

class LogFileWriter {
public:
    static constexpr size_t kLinesPerPass = 10;
    static constexpr std::chrono::milliseconds kPassInterval{100};
    // What stopping still writes: one full file's worth.
    static constexpr size_t kDrainBound = 20000;

    explicit LogFileWriter(std::string path);
    ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    // Any thread. Ignored once the writer has stopped or failed.
    void Add(std::string line);
    // Lines taken after this go to the new file.
    void SetPath(std::string path);
    // When `limit` lines have been taken since the current file was chosen, counts from zero again and
    // answers true: a new file is due.
    bool ClaimRotation(int limit);
    bool Failed() const { return failed_; }

    // Writes everything queued now, on the calling thread; for tests, which must not wait for the pace.
    void Flush();
    // Refuses further lines, writes what is queued (up to kDrainBound lines) and joins the thread.
    void Stop();

private:
    void Run(std::stop_token stop);
    // Appends up to `maxLines` queued lines; false once writing has failed.
    bool WritePending(size_t maxLines);
    void Drain();

    mutable std::mutex mutex_;  // queue_, path_, linesTaken_, closed_
    std::deque<std::string> queue_;
    std::string path_;
    int linesTaken_ = 0;
    bool closed_ = false;
    std::atomic<bool> failed_{false};
    std::condition_variable_any wake_;
    // One writer of the file at a time, so lines keep their order; taken before mutex_.
    std::mutex writeMutex_;
    std::string pending_;    // taken from the queue and not yet written; under writeMutex_
    Engine::Thread thread_;  // last: it starts once everything above exists
};

}  // namespace Kestrel
