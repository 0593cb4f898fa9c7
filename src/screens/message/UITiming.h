#pragma once
// A countdown: its label shows the whole seconds left, and when the time is up every pop-up closes.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tasks/Timer.h"
#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/UIBase.h"

namespace Zeph {

class UITiming final : public UIBase {
public:
    static constexpr int32_t kDefaultSeconds = 3;

    // Template fields: UIBase's. The label "lblEndTime" is found by name.
    static const Engine::ClassInfo& StaticClass();

    // data[0], when given, is the number of seconds (a number, or a text of one).
    void Init(const std::vector<std::any>& data) override;
    // Starts the countdown anew, dropping a running one.
    void ActivityEnd(float time);
    void OnFrame() override;
    void Exit() override;
    void RetrurnLast(Engine::SceneObject* obj);

    Engine::Ref<Engine::UILabel> lblEndTime;
    std::shared_ptr<Timer> timer;
    int32_t Num = kDefaultSeconds;

private:
    void DropTimer();
};

class UITimingMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UITimingMediator";
    UITimingMediator() : Engine::Mediator(NAME) {}
};

}  // namespace Zeph
