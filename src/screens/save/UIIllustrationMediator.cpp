/*
 * Passes two kinds of notification on to one illustration panel, after checking that the panel
 * still exists and that the body has the expected type.
 */
#include "screens/save/UIIllustrationMediator.h"

#include <any>

#include "core/startup/ZephEventType.h"
#include "screens/save/UIIllustration.h"
#include "screens/story/MediatorNames.h"

namespace Zeph {

// The panel holds this mediator through CurMediator, while view_ is only a Ref back to it.
UIIllustrationMediator::UIIllustrationMediator(UIIllustration& view, const std::string& pictureName)
    : Engine::Mediator(kNamePrefix + pictureName + "_" + NowAsLocalText()),
      view_(&view) {}

std::vector<std::string> UIIllustrationMediator::ListNotificationInterests() const {
    return {ZephEventType::CV_UI_MOTION, ZephEventType::CV_PORTRAIT_EXPRESS};
}

// A body of another type than the notification carries is a sender's fault; it is dropped.
void UIIllustrationMediator::HandleNotification(const Engine::Notification& n) {
    // Get gives null once the panel is gone, so a late notification is ignored.
    UIIllustration* view = view_.Get();
    if (!view) return;
    if (n.name == ZephEventType::CV_UI_MOTION) {
        if (const auto* body = n.BodyAs<std::vector<std::any>>()) view->PlayMotion(*body);
    } else if (n.name == ZephEventType::CV_PORTRAIT_EXPRESS) {
        if (const auto* express = n.BodyAs<PortraitExpress>()) view->ShowDialogCharacter(express);
    }
}

}  // namespace Zeph
