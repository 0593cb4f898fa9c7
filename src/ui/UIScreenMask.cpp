/*
 * Polls the animator's "EMotion" integer each frame and turns a change into a coroutine that
 * drives the target widget's alpha. One effect runs at a time: OnFrame stops the running one
 * before it starts the next. Play picks the effect, and Fade and Flicker do the timed work.
 */
#include "ui/UIScreenMask.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Zeph {

namespace {

constexpr float kSnowAlpha = 0.6f;
constexpr int kFlickers = 6;

}  // namespace

const Engine::ClassInfo& UIScreenMask::StaticClass() {
    static const auto info =
        Engine::ComponentClass<UIScreenMask>("Zeph.UIScreenMask").Field<&UIScreenMask::target>("target").Build();
    return *info;
}

void UIScreenMask::OnCreated() {
    animator_ = GetSceneObject().GetComponent<Engine::Animator>();
}

void UIScreenMask::OnFrame() {
    const Engine::Animator* animator = animator_.Get();
    if (!animator) return;
    const int32_t motion = animator->GetInteger("EMotion");
    // Only a change starts an effect, so setting the same value again does not replay it. shown_
    // begins at 0, so an initial None plays nothing.
    if (motion == shown_) return;
    shown_ = motion;
    // Two running effects would both write the alpha.
    if (playing_.IsRunning()) StopRoutine(playing_);
    playing_ = StartRoutine(Play(static_cast<EScreenMask>(motion)));
}

void UIScreenMask::SetAlpha(float alpha) {
    if (Engine::UIWidget* widget = target.Get()) widget->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

Engine::Routine UIScreenMask::Play(EScreenMask mask) {
    // Fades start from the present alpha, so one that interrupts another continues without a jump.
    const float now = target ? target->Alpha() : 0;
    switch (mask) {
        case EScreenMask::淡入: co_await Fade(now, 1, kFadeTime); break;
        case EScreenMask::淡出: co_await Fade(now, 0, kFadeTime); break;
        case EScreenMask::立即黑屏: SetAlpha(1); break;
        case EScreenMask::立即淡出: SetAlpha(0); break;
        case EScreenMask::黑屏闪烁: co_await Flicker(kFlickers, 0); break;
        case EScreenMask::雪花屏: SetAlpha(kSnowAlpha); break;
        case EScreenMask::干扰入: co_await Flicker(kFlickers, 1); break;
        case EScreenMask::干扰出: co_await Flicker(kFlickers, 0); break;
        case EScreenMask::None: break;
    }
}

// Halfway through a 0.5 second fade from 0 to 1 the alpha is 0.5. The last frame rarely lands
// exactly on the end, hence the final SetAlpha(to).
Engine::Routine UIScreenMask::Fade(float from, float to, float seconds) {
    for (float t = 0; t < seconds; t += Engine::Time::UnscaledDeltaTime()) {
        SetAlpha(from + (to - from) * t / seconds);
        co_await Engine::NextFrame{};
    }
    SetAlpha(to);
}

// Even steps are opaque and odd ones clear: six steps of 0.1 seconds give 1, 0, 1, 0, 1, 0, then
// the alpha settles at end.
Engine::Routine UIScreenMask::Flicker(int steps, float end) {
    for (int i = 0; i < steps; ++i) {
        SetAlpha(i % 2 == 0 ? 1.0f : 0.0f);
        co_await Engine::WaitForSecondsRealtime{kFlickerStep};
    }
    SetAlpha(end);
}

}  // namespace Zeph
