#pragma once
// Work handed to the main thread from any thread; the frame loop drains it once per frame.

#include <mutex>
#include <vector>

#include "engine/routine/Completion.h"

namespace Engine {

class MainThreadQueue {
public:
    // As the workers' jobs, small work is held in place.
    using Work = Completion<void()>;
    void Post(Work work);
    // Main thread: runs what was posted before the call, in posting order. Work posted while draining
    // waits for the next drain.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<Work> queue_;
};

}  // namespace Engine
