#pragma once
// A named thread with a stop request. The owner's destructor stops and joins it, so no thread outlives
// what it works on.

#include <functional>
#include <stop_token>
#include <string>
#include <thread>

namespace Engine {

enum class ThreadPriority { Normal, Lowest };

class Thread {
public:
    Thread() = default;
    Thread(std::string name, std::function<void(std::stop_token)> body, ThreadPriority priority = ThreadPriority::Normal);
    ~Thread() { Join(); }
    Thread(Thread&&) = default;
    Thread& operator=(Thread&&) = default;

    void RequestStop() { thread_.request_stop(); }
    void Join();  // requests stop, then waits
    bool Joinable() const { return thread_.joinable(); }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::jthread thread_;
};

}  // namespace Engine
