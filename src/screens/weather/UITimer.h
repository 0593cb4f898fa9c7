#pragma once
// Counts down the wait of a timed story task and achieves the task at zero; a wait that input may
// break off closes early on "CV_TIMER_STOP". Its labels show only in debug mode.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "story/tasks/JustWaitTime.h"
#include "ui/UIBase.h"

namespace Zeph {

class Task;

class UITimer final : public UIBase {
public:
    static constexpr const char* kStopped = " --:--:--";

    // Template fields: UIBase's, and label, timer.
    static const Engine::ClassInfo& StaticClass();

    // data: [0] the task's JustWaitTime, [1] the Task (shared pointers).
    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;
    void ShowInfo();
    void ForceStop();
    void Close(Engine::SceneObject* obj) override;

    // "12.5" → "12:30": the fraction read as hundredths of a minute turned into seconds.
    static std::string ChangeDecimalTimeToShowTime(std::string_view text);
    // Seconds in the fixed form the countdown label is made from: at least two whole digits and two
    // decimals, never an exponent ("00.00", "12.50", "00.0000001").
    static std::string DecimalText(float seconds);
    // "1hour1minute1second"; type 0 keeps the seconds of an hour or longer, others drop them.
    static std::string parseTimeSeconds(double t, int32_t type);

    std::shared_ptr<JustWaitTime> justWaitTime;
    float waitTime = 0;
    std::shared_ptr<Task> task;
    bool stopFlag = false;
    Engine::Ref<Engine::UILabel> label;
    Engine::Ref<Engine::UILabel> timer;
    bool showFlag = true;

private:
    bool closed_ = false;
};

class UITimerMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UITimerMediator_";

    UITimerMediator(UITimer& view, const std::string& taskName)
        : Engine::Mediator(NAME + taskName), view_(&view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UITimer> view_;
};

}  // namespace Zeph
