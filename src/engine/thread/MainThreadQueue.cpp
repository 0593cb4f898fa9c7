#include "engine/thread/MainThreadQueue.h"

namespace Engine {

void MainThreadQueue::Post(Work work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<Work> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& work : batch) work();
    // The storage takes the next frame's posts, unless some came meanwhile: most frames post a few.
    batch.clear();
    std::lock_guard lock(mutex_);
    if (queue_.empty()) queue_.swap(batch);
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return queue_.empty();
}

}  // namespace Engine
