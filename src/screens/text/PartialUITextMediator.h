#pragma once
// Hands "UI_DIALOG_CONTINUE" (the HUD's tip area was clicked) to one subtitle screen. Every screen has
// its own, named by the time it opened, so that several screens can listen at once.

#include <string>
#include <utility>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class UIText;

class PartialUITextMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "PartialUITextMediator";

    PartialUITextMediator(UIText& view, std::string name) : Engine::Mediator(std::move(name)), view_(&view) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UIText> view_;
};

}  // namespace Zeph
