/*
 * Subscribes to the one continue notification and passes it to the screen as a click, so
 * ClickContinue's mouse button test applies to it too.
 */
#include "screens/text/PartialUITextMediator.h"

#include "core/startup/ZephEventType.h"
#include "screens/text/UIText.h"

namespace Zeph {

std::vector<std::string> PartialUITextMediator::ListNotificationInterests() const {
    return {ZephEventType::UI_DIALOG_CONTINUE};
}

void PartialUITextMediator::HandleNotification(const Engine::Notification& notification) {
    if (notification.name != ZephEventType::UI_DIALOG_CONTINUE) return;
    if (UIText* view = view_.Get()) view->ClickContinue();
}

}  // namespace Zeph
