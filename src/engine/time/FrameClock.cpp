#include "engine/time/FrameClock.h"

#include <algorithm>

namespace Engine {

void FrameClock::BeginFrame(double unscaledDelta, double realtime) {
    ++frame_;
    unscaledDelta_ = std::max(0.0, unscaledDelta);
    delta_ = unscaledDelta_ * scale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    realtime_ = realtime;
    physicsBacklog_ = std::min(physicsBacklog_ + delta_, kMaxPhysicsTimePerFrame);
}

bool FrameClock::NextPhysicsStep() {
    // A small tolerance keeps float frame times (0.02 stored as 0.0199999…) from skipping a step.
    if (scale_ <= 0 || physicsBacklog_ + 1e-9 < fixedStep_) {
        inPhysics_ = false;
        return false;
    }
    physicsBacklog_ -= fixedStep_;
    fixedTime_ += fixedStep_;
    inPhysics_ = true;
    return true;
}

}  // namespace Engine
