#include "ui/UICommon.h"

#include <cmath>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SceneProxy.h"
#include "diagnostics/KSLogger.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "ui/UIService.h"

namespace Zeph {

using Engine::SceneObject;
using Engine::UIEvent;
using Engine::UIHandler;

const Engine::ClassInfo& UICommon::StaticClass() {
    static const auto info = Engine::ComponentClass<UICommon>("Zeph.UICommon")
                                 .Field<&UICommon::ignoreAdapterTip>("ignoreAdapterTip")
                                 .Field<&UICommon::showTipCollider>("showTipCollider")
                                 .Build();
    return *info;
}

void UICommon::OnCreated() {
    if (Kestrel::Game* game = Kestrel::Game::Get()) sceneProxy = game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
    customFocusScale = ZephConfig::uiFocusScale;
    screenRate = ZephConfig::screenRatioStandard;
    languageToken_ = LocalizationService::onLanguageChanged.Add([self = Engine::Ref<UICommon>(this)] {
        if (UICommon* panel = self.Get()) panel->OnLanguageChanged();
    });
    handlerToken_ = ZephConfig::onHandlerChanged.Add([self = Engine::Ref<UICommon>(this)] {
        if (UICommon* panel = self.Get()) panel->OnHandlerChanged();
    });
}

void UICommon::OnDestroyed() {
    LocalizationService::onLanguageChanged.Remove(languageToken_);
    ZephConfig::onHandlerChanged.Remove(handlerToken_);
}

void UICommon::OnUIHandler(const Engine::UIHandlerCall& call) {
    SceneObject* obj = call.argument;
    switch (call.handler) {
        case UIHandler::UIClick: UIClick(obj); break;
        case UIHandler::UIHoverOver: UIHoverOver(obj); break;
        case UIHandler::UIHoverOut: UIHoverOut(obj); break;
        case UIHandler::UIPress: UIPress(obj); break;
        case UIHandler::UIReleaseAction: {
            const auto* action = std::any_cast<OnReleaseAction>(&call.extra);
            UIReleaseAction(obj, action ? *action : OnReleaseAction{});
            break;
        }
        case UIHandler::PickOn: PickOn(obj); break;
        case UIHandler::EndPickOn: EndPickOn(obj); break;
        case UIHandler::Trigger: Trigger(obj); break;
        case UIHandler::Close: Close(obj); break;
    }
}

void UICommon::Init(const std::vector<std::any>&) {
    InitTip();
    if (ZephConfig::HandheldMode())
        InitHandheld();
    else
        InitDesktop();
    if (SceneObject* area = showTipCollider.Get()) RegisterMouseHover(*area);
}

bool UICommon::IsTipArea(const SceneObject* obj) const {
    return showTipCollider && obj && obj->Name() == "showTipCollider";
}

void UICommon::UIHoverOver(SceneObject* obj) {
    if (!IsTipArea(obj)) {
        UIFocus(obj, true, false);
        return;
    }
    allowChangeShowTip = false;
    allowShowTip = true;
    hideTipTime = 0;
}

void UICommon::UIHoverOut(SceneObject* obj) {
    if (IsTipArea(obj))
        allowChangeShowTip = true;
    else
        UIFocus(obj, false, false);
}

void UICommon::OnHandlerChanged() {
    if (ZephConfig::handlerActive || ZephConfig::MobileMode()) {
        allowShowTip = true;
    } else if (ZephConfig::kbMouseActive && allowShowTip) {
        hideTipTime = 0;
        allowChangeShowTip = true;
    }
}

void UICommon::AllowShowTip() {
    if (ZephConfig::handlerActive || ZephConfig::MobileMode()) {
        allowShowTip = true;
        return;
    }
    if (!ZephConfig::kbMouseActive) return;
    if (ZephConfig::screenRatioNow != screenRate) {
        screenRate = ZephConfig::screenRatioNow;
        if (SceneObject* area = showTipCollider.Get())
            if (auto* box = area->GetComponent<Engine::UIBoxCollider>())
                box->SetSize({std::ceil(screenRate * static_cast<float>(ZephConfig::screenFullW) / ZephConfig::screenRatioStandard),
                              100});
    }
    if (!allowChangeShowTip) return;
    hideTipTime += Engine::Time::UnscaledDeltaTime();
    if (hideTipTime > autoHideTipTime) {
        allowChangeShowTip = false;
        allowShowTip = false;
    }
}

void UICommon::CheckShowTip(bool flag) {
    // The bar's widget follows the flag.
    showTip = flag;
}

void UICommon::Trigger(SceneObject* obj) {
    if (!AllowTrigger()) return;
    OnTrigger(obj);
}

bool UICommon::AllowTrigger() {
    const auto now = static_cast<float>(Engine::Time::UnscaledTime());
    if (now - TriggerTime < TriggerTimeMin) return false;
    TriggerTime = now;
    return true;
}

bool UICommon::CheckClickEffective() {
    const Engine::UICamera* camera = UIService::uiCamera.Get();
    if (!camera || camera->CurrentTouchId() != -1) return false;
    ZephConfig::ActiveHandler(false);
    return true;
}

void UICommon::UIClick(SceneObject* obj) {
    if (ZephConfig::kbMouseActive && !CheckClickEffective()) return;
    Trigger(obj);
}

void UICommon::UIPress(SceneObject* obj) {
    timePress = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    UIHoverOver(obj);
}

void UICommon::UIReleaseAction(SceneObject* obj, const OnReleaseAction& action) {
    UIRelease(obj);
    // A long press is no tap.
    if (action && Engine::Time::RealtimeSinceStartup() - timePress < kReleaseActionTime) action(obj);
}

void UICommon::Append(SceneObject& widget, UIEvent event, UIHandler method, Engine::UIHandlerTarget* target,
                      SceneObject* argument, std::any extra) {
    std::vector<Engine::UIEventDelegate>* list = Engine::UIEventTrigger::Get(widget).ListFor(event);
    if (!list) return;
    list->push_back(Engine::UIEventDelegate::Handler(target ? *target : *this, method, argument, std::move(extra)));
}

void UICommon::RegisterClick(SceneObject& widget, UIHandler method, Engine::UIHandlerTarget* target, SceneObject* argument) {
    Append(widget, UIEvent::Click, method, target, argument);
}

void UICommon::RegisterPress(SceneObject& widget, UIHandler method, Engine::UIHandlerTarget* target, SceneObject* argument) {
    Append(widget, UIEvent::Press, method, target, argument);
}

void UICommon::RegisterRelease(SceneObject& widget, UIHandler method, Engine::UIHandlerTarget* target,
                               SceneObject* argument) {
    Append(widget, UIEvent::Release, method, target, argument);
}

void UICommon::RegisterReleaseAction(SceneObject& widget, OnReleaseAction action, UIHandler method,
                                     Engine::UIHandlerTarget* target, SceneObject* argument) {
    Append(widget, UIEvent::Release, method, target, argument, std::move(action));
}

void UICommon::RegisterMouseHoverOver(SceneObject& widget, UIHandler method, Engine::UIHandlerTarget* target,
                                      SceneObject* argument) {
    Append(widget, UIEvent::HoverOver, method, target, argument);
}

void UICommon::RegisterMouseHoverOut(SceneObject& widget, UIHandler method, Engine::UIHandlerTarget* target,
                                     SceneObject* argument) {
    Append(widget, UIEvent::HoverOut, method, target, argument);
}

void UICommon::RegisterDragOver(SceneObject& widget, UIHandler method, Engine::UIHandlerTarget* target,
                                SceneObject* argument) {
    Append(widget, UIEvent::DragOver, method, target, argument);
}

void UICommon::RegisterDragOut(SceneObject& widget, UIHandler method, Engine::UIHandlerTarget* target,
                               SceneObject* argument) {
    Append(widget, UIEvent::DragOut, method, target, argument);
}

void UICommon::RegisterMouseHover(SceneObject& widget) {
    RegisterMouseHoverOver(widget, UIHandler::UIHoverOver);
    RegisterMouseHoverOut(widget, UIHandler::UIHoverOut);
}

void UICommon::RegisterMouseEvent(SceneObject& widget, UIHandler clickMethod) {
    RegisterClick(widget, clickMethod);
    RegisterMouseHover(widget);
}

void UICommon::RegisterPressReleaseAction(SceneObject& widget, OnReleaseAction action) {
    RegisterPress(widget, UIHandler::UIPress);
    RegisterReleaseAction(widget, std::move(action), UIHandler::UIReleaseAction);
}

SceneObject* UICommon::RigisterButtonObjectEvent(std::string_view buttonName, std::function<void()> handler) {
    Engine::Transform* node = ZephHelper::FindChildNode(&GetTransform(), buttonName);
    if (!node) {
        Kestrel::KSLogger::LogError("error");
        return nullptr;
    }
    SceneObject& button = node->GetSceneObject();
    Engine::UIEventTrigger::Get(button).onClick = {
        Engine::UIEventDelegate::Function([handler = std::move(handler)](SceneObject&) { handler(); })};
    return &button;
}

}  // namespace Zeph
