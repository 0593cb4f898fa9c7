#pragma once
// Application settings the game sets and the platform may honour: sleep timeout, running in the
// background, screen orientation, vertical sync, frame rate, host calls.

#include <string>

#include "engine/runtime/Platform.h"

namespace Engine {

class Application {
public:
    static constexpr int kNeverSleep = -1;

    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }
    bool RunInBackground() const { return runInBackground_; }
    void SetRunInBackground(bool run) { runInBackground_ = run; }
    ScreenOrientation Orientation() const { return orientation_; }
    void SetOrientation(ScreenOrientation o) { orientation_ = o; }
    // Which orientations automatic rotation may choose.
    struct AutoRotation {
        bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
    };
    const AutoRotation& Rotation() const { return rotation_; }
    void SetRotation(const AutoRotation& r) { rotation_ = r; }
    // Frames presented per display refresh: 0 does not wait for the display.
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count) { vSyncCount_ = count; }
    // Frames per second the loop aims at; -1 leaves it to the platform.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
    // A call to the host application by name. Desktop hosts answer nothing.
    std::string CallHost(const std::string& /*name*/, const std::string& /*argument*/) { return {}; }

private:
    int sleepTimeout_ = 0;
    bool runInBackground_ = false;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    AutoRotation rotation_;
    int vSyncCount_ = 1;
    int targetFrameRate_ = -1;
};

}  // namespace Engine
