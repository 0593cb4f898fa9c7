#pragma once
// Frame starts at a steady rate on a counter of ticks. Each frame is due a whole number of periods after
// the count began, worked out to the tick, so neither rounding nor a late wake-up is added up from frame
// to frame: a wait that ends late is made up by the next one. A frame that starts a period or more late
// begins the count afresh rather than hurrying the frames after it.

#include <cstdint>

namespace Engine {

class FramePacer {
public:
    explicit FramePacer(uint64_t ticksPerSecond) : ticksPerSecond_(ticksPerSecond) {}

    // The ticks to wait from `now` before the next frame starts at `rate` frames a second (above 0);
    // 0 to start at once.
    uint64_t WaitBeforeFrame(uint64_t now, int rate);
    // Frames go unpaced for now; the next paced frame begins a new count.
    void Reset() { started_ = false; }

private:
    void Restart(uint64_t now, int rate);

    uint64_t ticksPerSecond_;
    bool started_ = false;
    int rate_ = 0;
    uint64_t origin_ = 0;  // the tick the count began at
    uint64_t frames_ = 0;  // frames since then
};

}  // namespace Engine
