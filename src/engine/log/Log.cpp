#include "engine/log/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {
const char* TypeLabel(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

bool WantsTrace(LogType type) { return type == LogType::Error || type == LogType::Exception || type == LogType::Assert; }

// "module(mangled+0x1f) [0x...]" → "demangled+0x1f"; other lines are kept as they are.
std::string Demangle(const char* line) {
    std::string s(line);
    // The absolute address moves with every run (address randomisation); the offset in the module or
    // symbol does not, so only that is kept and traces repeat run to run.
    if (const auto address = s.rfind(" [0x"); address != std::string::npos) s.erase(address);
    const auto open = s.find('(');
    const auto plus = s.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
    const std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return s;
    return std::string(name.get()) + s.substr(plus, s.find(')', plus) - plus);
}
}  // namespace

std::string CaptureStackTrace(int skip) {
    void* frames[64];
    const int n = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
    std::string trace;
    for (int i = skip; i < n && symbols; ++i) {
        trace += Demangle(symbols.get()[i]);
        trace += '\n';
    }
    return trace;
}

LogStream::LogStream() : mainThread_(std::this_thread::get_id()) {}
LogStream::~LogStream() = default;

int LogStream::Subscribe(Subscriber subscriber) {
    subscribers_.emplace_back(nextToken_, std::move(subscriber));
    return nextToken_++;
}

void LogStream::Unsubscribe(int token) {
    std::erase_if(subscribers_, [token](const auto& s) { return s.first == token; });
}

void LogStream::SetEcho(bool echo) { echo_ = echo; }

void LogStream::Write(LogType type, std::string text, std::string stackTrace) {
    if (stackTrace.empty() && WantsTrace(type)) stackTrace = CaptureStackTrace(2);
    LogEntry entry{std::move(text), std::move(stackTrace), type};
    Echo(entry);
    if (!OnMainThread() || delivering_) {
        // Off the main thread, or a subscriber logging while it is being called: hand over at the next
        // dispatch so subscribers never run re-entrantly or on a foreign thread.
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(entry));
        return;
    }
    Deliver(entry);
}

void LogStream::Dispatch() {
    std::vector<LogEntry> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (const auto& e : batch) Deliver(e);
}

void LogStream::Deliver(const LogEntry& entry) {
    delivering_ = true;
    // Subscribers may unsubscribe themselves while called; walk a copy.
    auto subscribers = subscribers_;
    for (auto& [token, fn] : subscribers) fn(entry);
    delivering_ = false;
}

void LogStream::Echo(const LogEntry& entry) {
    if (!echo_) return;
    std::string line = std::string("[") + TypeLabel(entry.type) + "] " + entry.text + "\n";
    if (!entry.stackTrace.empty() && entry.type == LogType::Exception) line += entry.stackTrace;
    std::fwrite(line.data(), 1, line.size(), stderr);
}

namespace Log {
void Write(LogType type, std::string text, std::string stackTrace) {
    if (Runtime* rt = Runtime::TryGet()) {
        rt->GetLog().Write(type, std::move(text), std::move(stackTrace));
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", TypeLabel(type), text.c_str());
}

void Exception(const std::exception& e) { Write(LogType::Exception, e.what(), CaptureStackTrace(2)); }
}  // namespace Log

}  // namespace Engine
