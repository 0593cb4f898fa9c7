#pragma once
// Connects the dialogue box to the story and the HUD: a new line while it is open, a forced skip when
// skip-read or auto play is turned on, and a continue from the HUD's tip area.

#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class UIDialog;

class UIDialogMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIDialogMediator";

    explicit UIDialogMediator(UIDialog& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UIDialog> view_;
};

}  // namespace Zeph
