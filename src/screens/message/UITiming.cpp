/*
 * Counts down a number of seconds on a service timer and closes all pop-ups when it ends. Init
 * reads the seconds and hands them to ActivityEnd, which drops a running timer before starting
 * another, so the panel holds one at most. OnFrame copies the remaining time to the label.
 * Restart, expiry and Exit all release the timer through DropTimer.
 */
#include "screens/message/UITiming.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/tasks/TimerService.h"
#include "core/util/ZephHelper.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

// A whole number from what callers box: integers, floating numbers rounded to the nearest (ties to even),
// or a text holding an integer.
std::optional<int32_t> WholeSeconds(const std::any& value) {
    // any_cast matches exact types only, so each accepted type is tried in turn; an unsigned
    // number matches none of them.
    if (const auto* i = std::any_cast<int32_t>(&value)) return *i;
    if (const auto* l = std::any_cast<int64_t>(&value)) return static_cast<int32_t>(*l);
    const auto rounded = [](double d) -> std::optional<int32_t> {
        // NaN, infinities and magnitudes beyond the int32_t limit are refused, since casting them
        // would be undefined behaviour.
        if (!std::isfinite(d) || std::fabs(d) > 2147483647.0) return std::nullopt;
        // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        return static_cast<int32_t>(std::nearbyint(d));
    };
    if (const auto* f = std::any_cast<float>(&value)) return rounded(*f);
    if (const auto* d = std::any_cast<double>(&value)) return rounded(*d);
    if (const auto* s = std::any_cast<std::string>(&value)) {
        int32_t n = 0;
        const auto [end, error] = std::from_chars(s->data(), s->data() + s->size(), n);
        // The whole text must be used up: "12" gives 12, while "12s" and an empty text give
        // nothing.
        if (error == std::errc() && end == s->data() + s->size()) return n;
    }
    return std::nullopt;
}

}  // namespace

const Engine::ClassInfo& UITiming::StaticClass() {
    static const auto info = Engine::ComponentClass<UITiming>("Zeph.UITiming").Base<UIBase>().Build();
    return *info;
}

void UITiming::Init(const std::vector<std::any>& data) {
    lblEndTime = ZephHelper::FindChildNodeComponent<Engine::UILabel>(&GetTransform(), "lblEndTime");
    CurMediator = std::make_shared<UITimingMediator>();
    if (!data.empty()) {
        if (const auto seconds = WholeSeconds(data[0]))
            Num = *seconds;
        else
            Engine::Log::Error("UITiming: the seconds given are no whole number; counting " +
                               std::to_string(Num));
    }
    ActivityEnd(static_cast<float>(Num));
    UIBase::Init({});
}

void UITiming::ActivityEnd(float time) {
    DropTimer();
    if (Engine::UILabel* label = lblEndTime.Get()) {
        label->GetSceneObject().SetActive(true);
        if (Engine::Transform* parent = label->GetTransform().Parent())
            parent->GetSceneObject().SetActive(true);
        label->SetText(fmt::format("{}", time));
    }
    timer = TimerService::Instance().GenerateTimer(time);
    // The callback is added before Run, and it closes the pop-ups even if the panel's ref has
    // become empty.
    timer->tick.push_back([self = Engine::Ref<UITiming>(this)] {
        if (UITiming* panel = self.Get()) panel->DropTimer();
        if (UIService::sInstance) UIService::sInstance->CloseAllPop();
    });
    timer->Run();
}

void UITiming::OnFrame() {
    if (!timer) return;
    if (Engine::UILabel* label = lblEndTime.Get()) label->SetText(std::to_string(timer->RemainingTime()));
}

void UITiming::Exit() {
    DropTimer();
    UIBase::Exit();
}

void UITiming::RetrurnLast(Engine::SceneObject*) {
    Exit();
}

void UITiming::DropTimer() {
    // Checks sInstance first, so a drop after the service has gone merely releases the pointer.
    if (timer && TimerService::sInstance) TimerService::sInstance->RemoveTimer(timer);
    timer = nullptr;
}

}  // namespace Zeph
