#pragma once
// The card between two days: the new day's name stands for 3 s and fades out, then the opener's action
// starts the day. Music stops while it shows.

#include <functional>

#include "core/Enums.h"
#include "engine/notify/Mediator.h"
#include "engine/routine/Routine.h"
#include "ui/UIBase.h"

namespace Zeph {

class UINextDay final : public UIBase {
public:
    static constexpr float kCardScale = 0.6f;
    static constexpr float kStandTime = 3.0f;
    static constexpr float kFadeOutTime = 1.0f;
    static constexpr uint32_t kCardSound = 105;

    static const Engine::ClassInfo& StaticClass();

    // data: [0] the day that starts.
    void Init(const std::vector<std::any>& data) override;
    void OnAlphaFinished() override;
    void Close(Engine::SceneObject* obj) override;

    std::function<void()> closeCallback;
    EDay nextDay = EDay::None;

private:
    Engine::Routine CloseLater();
};

class UINextDayMediator final : public Engine::Mediator {
public:
    // It listens to nothing; the panel registers it as every panel does.
    UINextDayMediator();
};

}  // namespace Zeph
