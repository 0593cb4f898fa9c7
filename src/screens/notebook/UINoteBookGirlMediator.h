#pragma once
// Lets a story movie show or hide the notebook's current page.

#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class UINoteBookGirl;

class UINoteBookGirlMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UINoteBookGirlMediator";

    explicit UINoteBookGirlMediator(UINoteBookGirl& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const Engine::Notification& notification) override;

private:
    Engine::Ref<UINoteBookGirl> view_;
};

}  // namespace Zeph
