/*
 * Advances a phase, counted in durations, on each frame and turns it into a value on the object.
 * OnFrame uses up the delay, moves the phase by the direction, and passes Factor through Sample,
 * which eases it and hands it to the subclass's Apply. Enabling starts or resumes play; only a
 * tween of style Once ends by itself.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/reflect/Record.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace Engine {

const ClassInfo& ReflectEnum(TweenStyle) {
    static const auto info = EnumClass("Engine.TweenStyle", "");
    return *info;
}

const ClassInfo& Tweener::StaticClass() {
    static const auto info = ComponentClass<Tweener>("Tweener")
                                 .Field<&Tweener::duration_>("duration")
                                 .Field<&Tweener::delay_>("delay")
                                 .Field<&Tweener::style_>("style")
                                 .Field<&Tweener::method_>("method")
                                 .Field<&Tweener::ignoreTimeScale_>("ignoreTimeScale")
                                 .Field<&Tweener::tweenGroup_>("tweenGroup")
                                 .Build();
    return *info;
}

// For Loop, phase 2.25 gives 0.25, and in reverse -0.25 gives 0.75. For PingPong, the phase wraps
// at 2 and its second half runs back: 1.25 gives 0.75.
float Tweener::Factor() const {
    switch (style_) {
        case TweenStyle::Loop:
            return static_cast<float>(phase_ - std::floor(phase_));
        case TweenStyle::PingPong: {
            const double u = phase_ - 2 * std::floor(phase_ / 2);
            return static_cast<float>(u <= 1 ? u : 2 - u);
        }
        default:
            return Mathf::Clamp01(static_cast<float>(phase_));
    }
}

// Leaves the phase alone: a finished tween played again the same way ends on its next frame unless
// ResetToBeginning comes first.
void Tweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    SetEnabled(true);
}

void Tweener::Toggle() {
    direction_ = -direction_;
    SetEnabled(true);
}

// Puts the start value on the object at once, but does not enable the tween.
void Tweener::ResetToBeginning() {
    phase_ = direction_ > 0 ? 0 : 1;
    started_ = false;
    Sample(Factor(), false);
}

void Tweener::Sample(float factor, bool finished) { Apply(Ease(method_, factor), finished); }

void Tweener::OnFrame() {
    float dt = ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // The delay is read on the first frame of play, so SetDelay still counts after Begin.
    if (!started_) {
        started_ = true;
        delayLeft_ = delay_;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The frame's time beyond the delay goes into the play: with 0.05 s left, a frame of 0.08
        // s plays 0.03 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    // A duration of 0 or less moves a whole phase per frame, so a Once tween ends on its first
    // frame after the delay.
    phase_ += (duration_ > 0 ? dt / duration_ : 1.0) * direction_;
    const bool atEnd = direction_ > 0 ? phase_ >= 1 : phase_ <= 0;
    if (style_ == TweenStyle::Once && atEnd) {
        // Drops the overshoot. A phase left at 1.3 would make a later reverse play stand still for
        // 0.3 durations.
        phase_ = direction_ > 0 ? 1 : 0;
        Sample(Factor(), true);
        // Disabled before the callbacks run, so one that plays the tween again is not undone.
        SetEnabled(false);
        // Iterates over a copy, as a callback may change onFinished.
        const auto callbacks = onFinished;
        for (const auto& callback : callbacks)
            if (callback) callback();
        return;
    }
    Sample(Factor(), false);
}

}  // namespace Engine
