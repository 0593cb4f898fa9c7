#pragma once
// Work handed to the main thread from any thread; the frame loop drains it once per frame.

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Main thread: runs what was posted before the call, in posting order. Work posted while draining
    // waits for the next drain.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace Engine
