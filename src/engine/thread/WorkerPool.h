#pragma once
// Background workers for blocking I/O. Jobs run in submission order per worker; WaitIdle lets a test
// (or a shutdown, or a frame that must not outrun its I/O) wait until every submitted job has run.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/routine/Completion.h"
#include "engine/thread/Thread.h"

namespace Engine {

enum class WorkerStart {
    AtOnce,  // a job starts as soon as a worker is free
    // Jobs are held until WaitIdle, which runs them itself one at a time in submission order: what they
    // do and post then happens in the same order on every run, at a point the waiting thread chooses.
    OnWait,
};

class WorkerPool {
public:
    WorkerPool(std::string name, int threads, WorkerStart start = WorkerStart::AtOnce);
    ~WorkerPool();  // runs no further jobs; waits for running ones

    // A job that captures a pointer or two is held in place: a job per bundle opened costs no allocation.
    using Job = Completion<void()>;
    void Submit(Job job);
    // Returns once every job submitted before, and every job those submitted, has run.
    void WaitIdle();

private:
    void Work(std::stop_token stop);

    const WorkerStart start_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;  // for the workers to take
    std::deque<Job> held_;  // OnWait: until WaitIdle hands them out
    int running_ = 0;
    bool stopping_ = false;
    std::vector<Thread> threads_;
};

}  // namespace Engine
