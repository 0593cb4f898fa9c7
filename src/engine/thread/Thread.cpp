/*
 * Runs a body on a named thread that applies its own name and priority before the body starts.
 */
#include "engine/thread/Thread.h"

#include <pthread.h>
#include <sched.h>

namespace Engine {

Thread::Thread(std::string name, std::function<void(std::stop_token)> body, ThreadPriority priority)
    : name_(std::move(name)) {
    // Captures copies and not `this`, so the Thread object can be moved while its thread runs.
    thread_ = std::jthread([body = std::move(body), name = name_, priority](std::stop_token stop) {
        // Linux limits thread names to 15 characters.
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        if (priority == ThreadPriority::Lowest) {
            // SCHED_IDLE requires a static priority of 0, hence the zeroed param.
            sched_param param{};
            pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
        }
        body(stop);
    });
}

void Thread::Join() {
    // Nothing to wait for after a move, an earlier Join or default construction.
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
}

}  // namespace Engine
