#pragma once
// The HUD's ear on the facade: topics, portraits, head icons, tips, red dots and UI motions.

#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class UIGame;

class UIGameMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIGameMediator";

    explicit UIGameMediator(UIGame& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UIGame> view_;
};

}  // namespace Zeph
