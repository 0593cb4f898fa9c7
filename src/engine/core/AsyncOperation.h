#pragma once
// An operation that completes over later frames (asset, scene and URL loads). Its state changes only on
// the main thread, so routines and callbacks see it complete at a frame boundary.

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return progress_; }
    // Empty on success.
    const std::string& ErrorText() const { return error_; }

    // Called once on completion; at once when already complete.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Main thread.
    void SetProgress(float progress) { progress_ = progress; }
    void Finish(std::string error = {});

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace Engine
