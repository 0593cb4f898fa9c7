#pragma once
// Background workers for blocking I/O. Jobs run in submission order per worker; WaitIdle lets a test
// (or a shutdown) wait until every submitted job has run.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/thread/Thread.h"

namespace Engine {

class WorkerPool {
public:
    WorkerPool(std::string name, int threads);
    ~WorkerPool();  // runs no further jobs; waits for running ones

    void Submit(std::function<void()> job);
    void WaitIdle();

private:
    void Work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<Thread> threads_;
};

}  // namespace Engine
