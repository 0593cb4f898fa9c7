#pragma once
// The update panel's ear on the facade: the update state, the progress and the total size.

#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class UIUpdateResource;

class UIUpdateResourceMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIUpdateResourceMediator";

    explicit UIUpdateResourceMediator(UIUpdateResource& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UIUpdateResource> view_;
};

}  // namespace Zeph
