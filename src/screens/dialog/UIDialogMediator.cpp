/*
 * Turns three notifications into calls on the dialogue box it was built with. A refresh carries
 * the row to show in its body; a skip and a continue are acted on by name alone.
 */
#include "screens/dialog/UIDialogMediator.h"

#include "core/startup/ZephEventType.h"
#include "screens/DialogInfo.h"
#include "screens/dialog/UIDialog.h"

namespace Zeph {

UIDialogMediator::UIDialogMediator(UIDialog& view) : Engine::Mediator(NAME), view_(&view) {}

std::vector<std::string> UIDialogMediator::ListNotificationInterests() const {
    return {ZephEventType::CV_DIALOG_REFRESH, ZephEventType::UI_DIALOG_SKIP,
            ZephEventType::UI_DIALOG_CONTINUE};
}

void UIDialogMediator::HandleNotification(const Engine::Notification& notification) {
    UIDialog* view = view_.Get();
    // The box is held by a Ref, so a notification that arrives after it is gone does nothing.
    if (!view) return;
    if (notification.name == ZephEventType::CV_DIALOG_REFRESH) {
        // A body that is not a DialogInfo is ignored.
        if (const auto* info = notification.BodyAs<DialogInfo>()) view->RefreshDialog(*info);
    } else if (notification.name == ZephEventType::UI_DIALOG_SKIP) {
        view->ForeceSkipDialog();
    } else if (notification.name == ZephEventType::UI_DIALOG_CONTINUE) {
        view->ClickDialog();
    }
}

}  // namespace Zeph
