#include "engine/render/ScreenTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/FrameClock.h"

namespace Engine {

namespace {
// Float steps of frame time / duration can end a hair short of the target; nobody sees that hair.
constexpr float kArrived = 1e-5f;
}  // namespace

void ScreenTransition::OnCreated() {
    SceneObject& overlay = GetSceneObject().GetWorld().CreateObject(overlayName_, &GetTransform());
    overlay.SetActive(false);
    overlay_ = &overlay;
}

void ScreenTransition::OnDestroyed() {
    // The overlay belongs to the transition, not to the object that carries it.
    if (SceneObject* overlay = overlay_.Get()) GetSceneObject().GetWorld().Destroy(*overlay);
}

void ScreenTransition::PrepareCover() {
    StopRoutine(moving_);
    SetAmount(0);
}

void ScreenTransition::Cover() {
    shown_ = cover;
    ShowOverlay(true);
    Move(true, cover.duration);
}

void ScreenTransition::PrepareReveal() {
    StopRoutine(moving_);
    SetAmount(1);
    ShowOverlay(true);
}

void ScreenTransition::Reveal() {
    shown_ = reveal;
    Move(false, reveal.duration);
}

void ScreenTransition::SetAmount(float amount) {
    amount_ = std::clamp(amount, 0.0f, 1.0f);
}

void ScreenTransition::Move(bool covering, float duration) {
    // One movement at a time: a later cover or reveal takes over from wherever the amount is.
    StopRoutine(moving_);
    moving_ = StartRoutine(MoveTo(covering, duration));
}

Routine ScreenTransition::MoveTo(bool covering, float duration) {
    const float target = covering ? 1.0f : 0.0f;
    do {
        co_await NextFrame{};
        const float delta = GetSceneObject().GetWorld().Clock().DeltaTime();
        const float step = delta <= 0 ? 0 : (duration > 0 ? delta / duration : 1.0f);
        float next = covering ? amount_ + step : amount_ - step;
        if (std::abs(target - next) < kArrived) next = target;
        SetAmount(next);
    } while (amount_ != target);
    if (!covering) {
        ShowOverlay(false);
    } else if (onCoverComplete) {
        // A copy: the callback may set the next one, or start another movement that ends this one.
        const auto done = onCoverComplete;
        done();
    }
}

void ScreenTransition::ShowOverlay(bool shown) {
    if (SceneObject* overlay = overlay_.Get()) overlay->SetActive(shown);
}

}  // namespace Engine
