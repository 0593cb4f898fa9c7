#pragma once
// The frame clock: scaled and unscaled time, the physics step and the real-time clock. Advanced once per
// frame by the frame loop with the frame time the backend measured (or a test chose).

#include <cstdint>

namespace Engine {

class FrameClock {
public:
    static constexpr float kDefaultFixedStep = 0.02f;
    // Physics catches up on at most this much scaled time per frame; a longer frame drops the rest, so a
    // stall is not followed by a burst of steps.
    static constexpr double kMaxPhysicsTimePerFrame = 1.0 / 3.0;

    // Starts a frame that lasted `unscaledDelta` seconds; `realtime` is the real clock since start-up.
    void BeginFrame(double unscaledDelta, double realtime);

    // Physics steps of the current frame: call until false; each true advances fixed time by one step.
    bool NextPhysicsStep();
    bool InPhysicsStep() const { return inPhysics_; }
    void EndPhysics() { inPhysics_ = false; }

    double Time() const { return inPhysics_ ? fixedTime_ : time_; }
    double UnscaledTime() const { return unscaledTime_; }
    float DeltaTime() const { return inPhysics_ ? fixedStep_ : static_cast<float>(delta_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float FixedDeltaTime() const { return fixedStep_; }
    void SetFixedDeltaTime(float step) { fixedStep_ = step > 0 ? step : kDefaultFixedStep; }
    float TimeScale() const { return scale_; }
    void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    double RealtimeSinceStartup() const { return realtime_; }
    uint64_t FrameCount() const { return frame_; }

private:
    uint64_t frame_ = 0;
    double time_ = 0;
    double fixedTime_ = 0;
    double unscaledTime_ = 0;
    double delta_ = 0;
    double unscaledDelta_ = 0;
    double realtime_ = 0;
    double physicsBacklog_ = 0;
    float fixedStep_ = kDefaultFixedStep;
    float scale_ = 1.0f;
    bool inPhysics_ = false;
};

}  // namespace Engine
