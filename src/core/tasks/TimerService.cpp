#include "core/tasks/TimerService.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Zeph {

namespace {

// At least two digits.
std::string Padded(int32_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(text.begin(), '0');
    return text;
}

// Two digits, or "00" for nothing (and for negative leftovers).
std::string TwoDigits(int32_t value) {
    return value <= 0 ? "00" : Padded(value);
}

}  // namespace

std::shared_ptr<Timer> TimerService::GenerateTimer(float time) {
    auto timer = std::make_shared<Timer>(time);
    Timers.push_back(timer);
    return timer;
}

std::shared_ptr<Timer> TimerService::RunLoop(float time, OnFinish func) {
    std::shared_ptr<Timer> timer = GenerateTimer(time);
    timer->tick.push_back(std::move(func));
    timer->b_loop = true;
    timer->Run();
    return timer;
}

void TimerService::RemoveTimer(const std::shared_ptr<Timer>& timer) {
    const auto at = std::find(Timers.begin(), Timers.end(), timer);
    if (!timer || at == Timers.end()) return;
    timer->Stop();
    Timers.erase(at);
}

void TimerService::RunDeday(float time, OnFinish func) {
    StartRoutine(CallAfter(time, std::move(func)));
}

Engine::Routine TimerService::CallAfter(float time, OnFinish func) {
    co_await WaitTime(time);
    if (func) func();
}

Engine::Routine TimerService::WaitTime(float time) {
    for (float counter = 0; counter <= time; counter += Engine::Time::FixedDeltaTime())
        co_await Engine::WaitForPhysicsStep{};
}

void TimerService::GamePause(bool pause) {
    IsPause = pause;
    Engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void TimerService::SetTimeScale(float scale) {
    Engine::Time::SetTimeScale(scale);
}

void TimerService::DestroyGo(Engine::SceneObject& go, float delay) {
    if (IsPause)
        StartRoutine(DestroyAfterRealtime(&go, delay));
    else
        Engine::Runtime::Get().GetWorld().Destroy(go, delay);
}

Engine::Routine TimerService::DestroyAfterRealtime(Engine::Ref<Engine::SceneObject> go, float delay) {
    co_await Engine::WaitForSecondsRealtime{delay};
    if (Engine::SceneObject* object = go.Get()) Engine::Runtime::Get().GetWorld().Destroy(*object);
}

std::string TimerService::SecondsChangeInto(int32_t secInt) {
    std::string text;
    if (secInt >= 86400) text = std::to_string(secInt / 86400) + ":";
    const int32_t r = secInt % 86400;
    if (r >= 3600) text += Padded(r / 3600) + ":";
    text += TwoDigits(r % 3600 / 60) + ":";
    text += TwoDigits(secInt % 60);
    return text;
}

void TimerService::OnFrame() {
    const float deltaTime = Engine::Time::DeltaTime();
    // By index, reading the count each step: a callback may add or remove timers (the timer after a
    // removed one then waits for the next frame). Each timer is held while it runs, as its callback may
    // remove it.
    for (size_t i = 0; i < Timers.size(); ++i) {
        const std::shared_ptr<Timer> timer = Timers[i];
        timer->OnUpdate(deltaTime);
    }
}

}  // namespace Zeph
