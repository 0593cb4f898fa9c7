#pragma once
// An illustration's ear on the facade: the story's UI motions and the speaker of each dialogue line.
// Each panel's mediator has a name of its own, so one illustration closing while the next opens do not
// clash.

#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class UIIllustration;

class UIIllustrationMediator final : public Engine::Mediator {
public:
    static constexpr const char* kNamePrefix = "UIIllustrationMediator_";

    // pictureName: the picture's member name; the local time is added to it.
    UIIllustrationMediator(UIIllustration& view, const std::string& pictureName);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UIIllustration> view_;
};

}  // namespace Zeph
