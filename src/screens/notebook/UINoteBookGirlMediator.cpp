/*
 * Passes the movie's show or hide flag to the notebook's current page. A notification whose body
 * is not a bool, or one that comes when the view reference is empty, is dropped without effect.
 */
#include "screens/notebook/UINoteBookGirlMediator.h"

#include "core/startup/ZephEventType.h"
#include "screens/notebook/UINoteBookGirl.h"

namespace Zeph {

UINoteBookGirlMediator::UINoteBookGirlMediator(UINoteBookGirl& view) : Engine::Mediator(NAME), view_(&view) {}

std::vector<std::string> UINoteBookGirlMediator::ListNotificationInterests() const {
    return {ZephEventType::CV_DISPLAY_GIRLNOTE};
}

void UINoteBookGirlMediator::HandleNotification(const Engine::Notification& notification) {
    UINoteBookGirl* view = view_.Get();
    const auto* show = notification.BodyAs<bool>();
    if (view && show && notification.name == ZephEventType::CV_DISPLAY_GIRLNOTE)
        view->DisplayCurrentNote(*show);
}

}  // namespace Zeph
