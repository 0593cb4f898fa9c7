#include "engine/thread/WorkerPool.h"

namespace Engine {

WorkerPool::WorkerPool(std::string name, int threads, WorkerStart start) : start_(start) {
    // Held jobs run on the waiting thread, so workers would only sit idle.
    if (start == WorkerStart::OnWait) threads = 0;
    threads_.reserve(threads);
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back(name + "-" + std::to_string(i), [this](std::stop_token stop) { Work(stop); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        held_.clear();
    }
    wake_.notify_all();
    threads_.clear();  // joins
}

void WorkerPool::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        (start_ == WorkerStart::OnWait ? held_ : jobs_).push_back(std::move(job));
    }
    if (start_ == WorkerStart::AtOnce) wake_.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
    // Held jobs run here, one after the other in submission order (those they submit included): the
    // waiter does nothing else meanwhile, and no hand-over to a worker costs a wake-up per job.
    while (!held_.empty()) {
        auto job = std::move(held_.front());
        held_.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
    }
}

void WorkerPool::Work(std::stop_token) {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        job();
        job = nullptr;  // what it captured goes before a waiter is told the pool is idle
        lock.lock();
        --running_;
        if (jobs_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace Engine
