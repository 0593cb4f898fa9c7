/*
 * Runs full-screen transitions in two ways. The timed calls store colour, texture, durations and
 * callback on the fade or wipe component in Flip and start HandleFlip, which covers, waits,
 * reveals and tidies up; the manual calls go through FlipIn and FlipOut, and the caller decides
 * when to reveal. Both ways write to the same two components and the same static IsFlipping, so a
 * new call on a component replaces the settings and callback stored there. OnCreated has to run
 * first, as it provides the components.
 */
#include "data/resources/FlipService.h"

#include <utility>

#include "core/startup/ZephConfig.h"
#include "data/resources/TextureService.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {
constexpr float kDuration = 0.5f;
// The screen stays covered a little after the callback, while the switch it started gets going.
constexpr float kDelay = 0.7f;
}  // namespace

void FlipService::OnCreated() {
    SingletonSceneComponent::OnCreated();
    fadeScreen = &GetSceneObject().GetOrAddComponent<FadeLoadingScreen>();
    PartialAwake();
    // Raised last, after both transitions and the white texture have been set up.
    ZephConfig::loadedFlip = true;
}

void FlipService::PartialAwake() {
    wipeScreen = &GetSceneObject().GetOrAddComponent<Engine::ScreenWipe>();
    whiteTexture = TextureService::Instance().LoadTextureAbsolute("Templates/UI/texture/白底.png");
}

void FlipService::FadeScreenTexture(Callback callback) {
    UIService::Instance().ShowTVEffect();
    // With these constants the cover takes 0.5 s, the reveal starts at 0.7 s and ends at 1.2 s,
    // which leaves about 0.2 s under full cover.
    FadeScreen(std::move(callback), nullptr, Engine::Color::White(), kDuration, kDuration, kDelay);
    if (FadeLoadingScreen* fade = fadeScreen.Get()) fade->ShowLoading(true);
}

void FlipService::FadeScreenColor(Callback callback, const Engine::Color& color) {
    // The texture pointer is copied, not moved, so the member stays filled for the next call.
    FadeScreen(std::move(callback), whiteTexture, color, kDuration, kDuration, kDelay);
}

// The delay counts from the start of the cover, not from its end. With durationIn 0.3, durationOut
// 0.8 and timeDelay 1, the cover takes 0.8 s, the screen stays covered for 0.2 s and the reveal
// runs from 1 s to 1.3 s. Keep the delay at least as long as durationOut, or the reveal starts
// before the cover is done.
void FlipService::FadeScreen(Callback callback, TexturePtr texture, const Engine::Color& color,
                             float durationIn, float durationOut, float timeDelay) {
    Flip(fadeScreen.Get(), std::move(callback), std::move(texture), color, durationIn, durationOut,
         timeDelay);
}

void FlipService::WipeScreen(Callback callback, TexturePtr mask, const Engine::Color& color, float durationIn,
                             float durationOut, float timeDelay) {
    Flip(wipeScreen.Get(), std::move(callback), std::move(mask), color, durationIn, durationOut, timeDelay);
}

void FlipService::FadeScreenIn(Callback callback, const Engine::Color& color, TexturePtr texture,
                               float duration) {
    FlipIn(fadeScreen.Get(), std::move(callback), color, std::move(texture), duration);
}

void FlipService::FadeScreenOut(const Engine::Color& color, TexturePtr texture, float duration) {
    FlipOut(fadeScreen.Get(), color, std::move(texture), duration);
}

void FlipService::WipeScreenIn(Callback callback, const Engine::Color& color, TexturePtr mask,
                               float duration) {
    FlipIn(wipeScreen.Get(), std::move(callback), color, std::move(mask), duration);
}

void FlipService::WipeScreenOut(const Engine::Color& color, TexturePtr mask, float duration) {
    FlipOut(wipeScreen.Get(), color, std::move(mask), duration);
}

void FlipService::Flip(Engine::ScreenTransition* transition, Callback callback, TexturePtr texture,
                       const Engine::Color& color, float durationIn, float durationOut, float timeDelay) {
    if (!transition) return;
    transition->cover.color = transition->reveal.color = color;
    transition->cover.texture = transition->reveal.texture = std::move(texture);
    transition->onCoverComplete = std::move(callback);
    // As the callers name them: "in" brings the picture back, "out" takes it away.
    transition->reveal.duration = durationIn;
    transition->cover.duration = durationOut;
    StartRoutine(HandleFlip(transition, timeDelay));
}

void FlipService::FlipIn(Engine::ScreenTransition* transition, Callback callback, const Engine::Color& color,
                         TexturePtr texture, float duration) {
    IsFlipping = true;
    if (!transition) return;
    transition->cover = {color, std::move(texture), duration};
    transition->onCoverComplete = std::move(callback);
    transition->PrepareCover();
    transition->Cover();
}

void FlipService::FlipOut(Engine::ScreenTransition* transition, const Engine::Color& color,
                          TexturePtr texture, float duration) {
    if (transition) {
        transition->reveal = {color, std::move(texture), duration};
        transition->PrepareReveal();
        transition->Reveal();
    }
    // Cleared as the reveal starts, not when it ends, and also when the transition is gone, so
    // input is not left blocked.
    IsFlipping = false;
}

Engine::Routine FlipService::HandleFlip(Engine::Ref<Engine::ScreenTransition> transition, float timeDelay) {
    IsFlipping = true;
    transition->PrepareCover();
    transition->Cover();
    // The screen stays covered and the end steps are skipped: the loading picture and the TV
    // effect are left as they are, while the flag is already released.
    if (timeDelay < 0) {
        IsFlipping = false;
        co_return;
    }
    co_await Engine::WaitForSeconds{timeDelay};
    // The transition may have been destroyed during the wait, so it is fetched again; without it
    // the steps below still run and IsFlipping does not stay set.
    if (Engine::ScreenTransition* revealing = transition.Get()) {
        const float revealTime = revealing->reveal.duration;
        revealing->Reveal();
        co_await Engine::WaitForSeconds{revealTime};
    }
    PartialHandleFlipEnd();
    IsFlipping = false;
}

// Reached by wipes and plain colour fades too, since HandleFlip does not track whether the picture
// or the TV effect was shown.
void FlipService::PartialHandleFlipEnd() {
    if (FadeLoadingScreen* fade = fadeScreen.Get()) fade->ShowLoading(false);
    UIService::Instance().CloseTVEffect();
}

}  // namespace Zeph
