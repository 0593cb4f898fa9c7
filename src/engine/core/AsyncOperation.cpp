/*
 * Completes an operation once and runs its waiting callbacks in the order they were added.
 */
#include "engine/core/AsyncOperation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Finish(std::string error) {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    error_ = std::move(error);
    // Moved out first, so a callback that registers another cannot disturb the loop; `done_` makes
    // that one run at once.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb(*this);
}

}  // namespace Engine
