/*
 * Runs the countdown of one waiting task. Init takes the wait and the task from the panel data,
 * and OnFrame then lowers waitTime by the frame time and rewrites the timer label through
 * DecimalText and ChangeDecimalTimeToShowTime. Once the time drops below zero the task is achieved
 * and the panel closes. A stop notification goes from the mediator to ForceStop, which only raises
 * a flag that OnFrame acts on.
 */
#include "screens/weather/UITimer.h"

#include <charconv>
#include <cmath>

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "story/tasks/Task.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

// The shortest text that reads back as the value, in fixed notation, with at least two decimals.
template <class T>
std::string FixedText(T value) {
    char buffer[512];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return text + ".00";
    while (text.size() - dot - 1 < 2) text += '0';
    return text;
}

// The value as a plain decimal number, as short as reads back ("3", "12.5").
std::string PlainText(float value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

const Engine::ClassInfo& UITimer::StaticClass() {
    static const auto info = Engine::ComponentClass<UITimer>("Zeph.UITimer")
                                 .Base<UIBase>()
                                 .Field<&UITimer::label>("label")
                                 .Field<&UITimer::timer>("timer")
                                 .Build();
    return *info;
}

void UITimer::Init(const std::vector<std::any>& data) {
    // The pointer form of any_cast gives null for an entry of another type instead of throwing, so
    // a wrong entry leaves its field unset. Both entries must hold exactly these shared_ptr types.
    if (data.size() > 0)
        if (const auto* wait = std::any_cast<std::shared_ptr<JustWaitTime>>(&data[0])) justWaitTime = *wait;
    if (data.size() > 1)
        if (const auto* owner = std::any_cast<std::shared_ptr<Task>>(&data[1])) task = *owner;
    waitTime = justWaitTime ? justWaitTime->delaytime : 0;
    const std::string taskName = task ? task->tname : std::string();
    if (Engine::UILabel* name = label.Get()) name->SetText(taskName);
    LogOutService::Instance().LogInfo("Set  /  alltime=" + PlainText(waitTime), Engine::LogType::Log);
    // The task name becomes part of the mediator's name, so timers of differently named tasks do
    // not share one. A task named "a" gives "UITimerMediator_a".
    CurMediator = std::make_shared<UITimerMediator>(*this, taskName);
    UIBase::Init(data);
    ShowInfo();
}

// showFlag holds the state last applied, so the labels are touched only when the debug setting
// changes. It starts true, so the call from Init hides them when debug is off.
void UITimer::ShowInfo() {
    if (showFlag == ZephConfig::showDebug) return;
    showFlag = ZephConfig::showDebug;
    if (Engine::UILabel* name = label.Get()) name->GetSceneObject().SetActive(showFlag);
    if (Engine::UILabel* left = timer.Get()) left->GetSceneObject().SetActive(showFlag);
}

// Only a wait of the type that input may break off takes the stop; the flag is read at the end of
// OnFrame, so the panel does not close inside the notification.
void UITimer::ForceStop() {
    if (justWaitTime && justWaitTime->waitTimeType == WaitTimeType::有操作就打断) stopFlag = true;
}

void UITimer::OnFrame() {
    if (closed_) return;
    ShowInfo();
    if (waitTime > 0) {
        waitTime -= Engine::Time::DeltaTime();
        if (Engine::UILabel* left = timer.Get())
            left->SetText(ChangeDecimalTimeToShowTime(DecimalText(waitTime)));
        if (waitTime < 0) {
            if (Engine::UILabel* left = timer.Get()) left->SetText(kStopped);
            // The task is achieved before the panel is closed. If stopFlag is set in the same
            // frame, the second Close below finds closed_ set and does nothing.
            if (task) task->Achieve();
            Close(nullptr);
        }
    }
    if (stopFlag) Close(nullptr);
}

void UITimer::Close(Engine::SceneObject*) {
    if (closed_) return;
    // Set before CloseUI, so a further call to Close, even from within CloseUI, returns at once.
    closed_ = true;
    if (UIService::sInstance) UIService::sInstance->CloseUI(*this);
}

// Pads the whole part with zeros to two digits, after a minus sign if there is one: 5 becomes
// "05.00" and -0.5 becomes "-00.50".
std::string UITimer::DecimalText(float seconds) {
    std::string text = FixedText(seconds);
    const bool negative = text.front() == '-';
    const size_t whole = text.find('.') - (negative ? 1 : 0);
    if (whole < 2) text.insert(negative ? 1 : 0, 2 - whole, '0');
    return text;
}

std::string UITimer::ChangeDecimalTimeToShowTime(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) return std::string(text) + ":00";
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction = text.substr(dot + 1);
    if (fraction.empty() || Blank(fraction)) return std::string(whole) + ":00";
    double part = 0;
    const std::string digits = "0." + std::string(fraction);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), part);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::string(whole) + ":00";
    const std::string seconds = FixedText(part * 60 / 100) + "00";
    return std::string(whole) + ":" + seconds.substr(2, 2);
}

// The cast drops the fraction of a second, and each unit is taken from the remainder of the larger
// one. 90061 with type 0 gives "1day1hour1minute1second", and any other type ends at the minutes.
// Below an hour the type has no effect: 61 gives "1minute1second".
std::string UITimer::parseTimeSeconds(double t, int32_t type) {
    const auto total = static_cast<int64_t>(t);
    const auto d = static_cast<int16_t>(total / 86400);
    const auto h = static_cast<int16_t>(total % 86400 / 3600);
    const auto m = static_cast<int16_t>(total % 3600 / 60);
    const auto s = static_cast<int16_t>(total % 60);
    const auto part = [](int16_t n, const char* unit) { return std::to_string(n) + unit; };
    const bool withSeconds = type == 0;
    if (t >= 86400)
        return part(d, "day") + part(h, "hour") + part(m, "minute") + (withSeconds ? part(s, "second") : "");
    if (t >= 3600) return part(h, "hour") + part(m, "minute") + (withSeconds ? part(s, "second") : "");
    if (t >= 60) return part(m, "minute") + part(s, "second");
    return part(s, "second");
}

std::vector<std::string> UITimerMediator::ListNotificationInterests() const {
    return {ZephEventType::CV_TIMER_STOP};
}

void UITimerMediator::HandleNotification(const Engine::Notification& notification) {
    if (notification.name != ZephEventType::CV_TIMER_STOP) return;
    if (UITimer* view = view_.Get()) view->ForceStop();
}

}  // namespace Zeph
