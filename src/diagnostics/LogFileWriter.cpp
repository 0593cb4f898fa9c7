/*
 * Moves log lines from a locked queue to a file on a background thread. Add only queues;
 * WritePending, shared by the thread's loop, Flush and the final drain, takes a batch under mutex_
 * and appends it holding only writeMutex_, so a caller adding a line does not wait for the disk.
 */
#include "diagnostics/LogFileWriter.h"

#include <limits>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace Kestrel {

LogFileWriter::LogFileWriter(std::string path)
    : path_(std::move(path)),
      thread_(
          "LogThread", [this](std::stop_token stop) { Run(stop); }, Engine::ThreadPriority::Lowest) {}

LogFileWriter::~LogFileWriter() {
    Stop();
}

void LogFileWriter::Add(std::string line) {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    queue_.push_back(std::move(line));
}

void LogFileWriter::SetPath(std::string path) {
    std::lock_guard lock(mutex_);
    path_ = std::move(path);
}

bool LogFileWriter::ClaimRotation(int limit) {
    std::lock_guard lock(mutex_);
    // Test and reset share one lock, so one caller gets true per rotation. Lines beyond the limit
    // are forgotten: with limit 100 and 104 taken, counting restarts at 0, not 4.
    if (linesTaken_ < limit) return false;
    linesTaken_ = 0;
    return true;
}

void LogFileWriter::Flush() {
    WritePending(std::numeric_limits<size_t>::max());
}

void LogFileWriter::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Closed before the join, so no line can slip in behind the drain.
        closed_ = true;
    }
    thread_.Join();
}

void LogFileWriter::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        if (!WritePending(kLinesPerPass)) return;
        std::unique_lock lock(mutex_);
        // The predicate is always false, so only the timeout or a stop request ends the wait; Add
        // need not notify.
        wake_.wait_for(lock, stop, kPassInterval, [] { return false; });
    }
    Drain();
}

bool LogFileWriter::WritePending(size_t maxLines) {
    std::string failure;
    {
        std::lock_guard write(writeMutex_);
        if (failed_) return false;
        std::string path;
        {
            std::lock_guard lock(mutex_);
            // With ten per pass, 25 queued lines leave as 10, 10 and 5.
            const size_t count = std::min(maxLines, queue_.size());
            for (size_t i = 0; i < count; ++i) {
                pending_ += queue_.front();
                queue_.pop_front();
            }
            linesTaken_ += static_cast<int>(count);
            path = path_;
        }
        if (pending_.empty()) return true;
        auto written = Engine::FileSystem::Append(path, pending_);
        pending_.clear();
        if (written) return true;
        failed_ = true;
        std::lock_guard lock(mutex_);
        closed_ = true;
        queue_.clear();
        failure = written.error();
    }
    // Outside the locks: on the main thread the console files this warning at once, and that hands a
    // line back to this writer.
    Engine::Log::Warning("Log file writing failed, file logging is off: " + failure);
    return false;
}

void LogFileWriter::Drain() {
    // False means the failure was already reported and the queue cleared, so there is nothing to
    // count.
    if (!WritePending(kDrainBound)) return;
    size_t dropped = 0;
    {
        std::lock_guard lock(mutex_);
        dropped = queue_.size();
        queue_.clear();
    }
    if (dropped > 0)
        Engine::Log::Warning("Log file writer stopped with " + std::to_string(dropped) +
                             " lines not written");
}

}  // namespace Kestrel
