/*
 * Turns the three update notifications into calls on the progress panel, unpacking a state, a
 * fraction or a byte count from the body.
 */
#include "screens/save/UIUpdateResourceMediator.h"

#include "core/startup/ZephEventType.h"
#include "screens/save/UIUpdateResource.h"

namespace Zeph {

// The name is fixed, unlike the illustration mediator's, which differs per panel.
UIUpdateResourceMediator::UIUpdateResourceMediator(UIUpdateResource& view)
    : Engine::Mediator(NAME), view_(&view) {}

std::vector<std::string> UIUpdateResourceMediator::ListNotificationInterests() const {
    return {ZephEventType::UPDATE_STATE, ZephEventType::UPDATE_PROGRESS, ZephEventType::UPDATE_SRCBYTE};
}

// A body of another type than the notification carries is a sender's fault; it is dropped.
void UIUpdateResourceMediator::HandleNotification(const Engine::Notification& n) {
    // The panel may be gone when a notification arrives; then there is nothing to update.
    UIUpdateResource* view = view_.Get();
    if (!view) return;
    if (n.name == ZephEventType::UPDATE_STATE) {
        if (const auto* state = n.BodyAs<EUpdateState>()) view->UpdateState(*state);
    } else if (n.name == ZephEventType::UPDATE_PROGRESS) {
        if (const auto* p = n.BodyAs<float>()) view->UpdateProgress(*p);
    } else if (n.name == ZephEventType::UPDATE_SRCBYTE) {
        // The size travels as a float, so a sender that passes an integer is not matched here.
        if (const auto* bytes = n.BodyAs<float>()) view->SetStrByte(*bytes);
    }
}

}  // namespace Zeph
