/*
 * Translates facade notifications into calls on the HUD. The interest list names what the mediator
 * subscribes to, and the handler compares the incoming name, reads the body as the type that name
 * requires and passes it to one view method. No state is kept here beyond the reference to the
 * view, so timers, portraits and tips all live in UIGame.
 */
#include "screens/hud/UIGameMediator.h"

#include <any>
#include <cstdint>

#include "core/startup/ZephEventType.h"
#include "engine/reflect/Containers.h"
#include "screens/hud/UIGame.h"

namespace Zeph {

UIGameMediator::UIGameMediator(UIGame& view) : Engine::Mediator(NAME), view_(&view) {}

// A new notification needs both an entry here and a branch in HandleNotification; a name listed
// without a branch would fall through the chain with no effect.
std::vector<std::string> UIGameMediator::ListNotificationInterests() const {
    return {ZephEventType::CV_TOUCH_ENABLE,     ZephEventType::CV_UI_MOTION,
            ZephEventType::CV_TOPIC_ACQUIRE,    ZephEventType::CV_PORTRAIT_CREATE,
            ZephEventType::CV_PORTRAIT_DESTROY, ZephEventType::CV_PORTRAIT_HIDE,
            ZephEventType::CV_PORTRAIT_EXPRESS, ZephEventType::CV_DISPLAY_ROLELIST,
            ZephEventType::CV_MENU_TIP_SHOW,    ZephEventType::CV_MENU_REFRESH,
            ZephEventType::CV_REDDOT_REFRESH,   ZephEventType::CV_DISPLAY_INFO};
}

void UIGameMediator::HandleNotification(const Engine::Notification& n) {
    // The view is fetched anew for each notification, and nothing is handled when the reference
    // yields none.
    UIGame* view = view_.Get();
    if (!view) return;
    const std::string& name = n.name;
    // A body of another type than the notification carries is a sender's fault; it is dropped.
    if (name == ZephEventType::CV_TOUCH_ENABLE) {
        if (const bool* on = n.BodyAs<bool>())
            if (UIGameTouch* touch = view->uiTouch.Get()) touch->EnableInput(*on);
    } else if (name == ZephEventType::CV_UI_MOTION) {
        if (const auto* body = n.BodyAs<std::vector<std::any>>()) view->PlayMotion(*body);
    } else if (name == ZephEventType::CV_TOPIC_ACQUIRE) {
        if (const auto* topics = n.BodyAs<std::vector<uint32_t>>()) view->ShowTopicAcquire(*topics);
    } else if (name == ZephEventType::CV_PORTRAIT_CREATE) {
        if (const auto* id = n.BodyAs<int32_t>()) view->CreatePortrait(*id);
    } else if (name == ZephEventType::CV_PORTRAIT_DESTROY) {
        if (const auto* id = n.BodyAs<int32_t>()) view->DestroyPortrait(*id);
    } else if (name == ZephEventType::CV_PORTRAIT_HIDE) {
        view->HidePortrait();
    } else if (name == ZephEventType::CV_PORTRAIT_EXPRESS) {
        if (const auto* express = n.BodyAs<PortraitExpress>()) view->PlayExpress(*express);
    } else if (name == ZephEventType::CV_DISPLAY_ROLELIST) {
        if (const auto* roles = n.BodyAs<Engine::HashSet<int32_t>>()) {
            // DisplayRoleTip pairs ids with row cells by index, so the set is flattened into a
            // vector in its iteration order. An empty set is still passed on, which hides the
            // whole icon row.
            std::vector<int32_t> list;
            roles->ForEach([&](int32_t id) { list.push_back(id); });
            view->DisplayRoleTip(list);
        }
    } else if (name == ZephEventType::CV_MENU_TIP_SHOW) {
        if (const auto* text = n.BodyAs<std::string>()) view->ShowTip(*text);
    } else if (name == ZephEventType::CV_MENU_REFRESH) {
        view->RefreshMenu();
    } else if (name == ZephEventType::CV_REDDOT_REFRESH) {
        // This path can only light a dot, since the flag is fixed to true.
        if (const auto* key = n.BodyAs<std::string>()) view->ShowRedDot(*key, true);
    } else if (name == ZephEventType::CV_DISPLAY_INFO) {
        if (const auto* text = n.BodyAs<std::string>()) view->ShowInfo(*text);
    }
}

}  // namespace Zeph
