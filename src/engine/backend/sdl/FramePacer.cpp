#include "engine/backend/sdl/FramePacer.h"

namespace Engine {

uint64_t FramePacer::WaitBeforeFrame(uint64_t now, int rate) {
    if (!started_ || rate != rate_) {
        Restart(now, rate);
        return 0;
    }
    ++frames_;
    const auto r = static_cast<uint64_t>(rate_);
    // Whole seconds and the ticks past them apart, so the product stays small however long the count.
    const uint64_t due = origin_ + frames_ / r * ticksPerSecond_ + frames_ % r * ticksPerSecond_ / r;
    if (due > now) return due - now;
    if (now - due >= ticksPerSecond_ / r) Restart(now, rate);
    return 0;
}

void FramePacer::Restart(uint64_t now, int rate) {
    started_ = true;
    rate_ = rate;
    origin_ = now;
    frames_ = 0;
}

}  // namespace Engine
