#pragma once
// The platform log stream. Entries can be written from any thread; subscribers run on the main thread,
// at once for entries written there and at the start of the next frame for entries from other threads.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {

enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    std::string text;
    std::string stackTrace;
    LogType type = LogType::Log;
};

class LogStream {
public:
    using Subscriber = std::function<void(const LogEntry&)>;

    LogStream();
    ~LogStream();
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;

    // Returns a token for Unsubscribe. Main thread.
    int Subscribe(Subscriber subscriber);
    void Unsubscribe(int token);

    // Any thread. Error and Exception entries without a stack trace get the caller's.
    void Write(LogType type, std::string text, std::string stackTrace = {});

    // Main thread, once per frame: hands entries written on other threads to the subscribers.
    void Dispatch();

    // Echo of every entry to standard error (on by default).
    void SetEcho(bool echo);

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    void Deliver(const LogEntry& entry);
    void Echo(const LogEntry& entry);

    std::thread::id mainThread_;
    std::mutex mutex_;
    std::vector<LogEntry> pending_;   // written off the main thread, or while delivering
    std::vector<std::pair<int, Subscriber>> subscribers_;
    int nextToken_ = 1;
    bool delivering_ = false;
    std::atomic<bool> echo_{true};
};

// A stack trace of the calling thread as text, innermost frame first, without the first `skip` frames.
std::string CaptureStackTrace(int skip = 1);

// Writes to the running engine's log stream; with no engine running, to standard error.
namespace Log {
void Write(LogType type, std::string text, std::string stackTrace = {});
inline void Info(std::string text) { Write(LogType::Log, std::move(text)); }
inline void Warning(std::string text) { Write(LogType::Warning, std::move(text)); }
inline void Error(std::string text) { Write(LogType::Error, std::move(text)); }
void Exception(const std::exception& e);
}  // namespace Log

}  // namespace Engine
