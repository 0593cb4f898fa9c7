/*
 * Turns widget events into calls of a panel's virtual handlers and gives widgets their hover, pick
 * and disabled looks. The Register* calls store delegates on a widget; when one fires, OnUIHandler
 * switches on its handler value and calls the matching method, which a subclass may override.
 * Clicks, taps and the focus grid's use action meet in Trigger, where one debounce per panel
 * applies. The hint bar is driven separately: hover and device changes set allowShowTip and its
 * timer, AllowShowTip advances the timer, and CheckShowTip applies the result. Init comes after
 * OnCreated and sets up the bar before the device-specific part.
 */
#include "ui/UICommon.h"

#include <cmath>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SceneProxy.h"
#include "diagnostics/KSLogger.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "ui/UIService.h"
#include "ui/looks/UIFocus.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "ui/widgets/buttons/UIZephButton.h"
#include "ui/widgets/describe/UIDescribe.h"
#include "ui/widgets/localization/ZephLabelMono.h"

namespace Zeph {

using Engine::SceneObject;
using Engine::UIEvent;
using Engine::UIHandler;

const Engine::ClassInfo& UICommon::StaticClass() {
    static const auto info = Engine::ComponentClass<UICommon>("Zeph.UICommon")
                                 .Field<&UICommon::ignoreAdapterTip>("ignoreAdapterTip")
                                 .Field<&UICommon::showTipCollider>("showTipCollider")
                                 .Field<&UICommon::CrossMutiTimeMode>("CrossMutiTimeMode")
                                 .Build();
    return *info;
}

// Without a running Game sceneProxy stays null. The two subscriptions hold a Ref instead of a bare
// pointer, so a notification that reaches a dead panel is ignored; their tokens are kept because
// OnDestroyed needs them to unsubscribe.
void UICommon::OnCreated() {
    if (Kestrel::Game* game = Kestrel::Game::Get()) sceneProxy = game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
    customFocusScale = ZephConfig::uiFocusScale;
    // Starts at the standard ratio, so a screen with another ratio gets its hover strip resized on
    // the first AllowShowTip call with keyboard and mouse.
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
            // The pointer form of any_cast gives null when the delegate carries no
            // OnReleaseAction. An empty action is passed on then, and the release still restores
            // the widget's look.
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

// An override that fills mobileReleaseAction has to do so before calling this, since InitTip
// copies the action into the bar's back button. Exactly one of InitHandheld and InitDesktop runs.
void UICommon::Init(const std::vector<std::any>&) {
    InitTip();
    if (ZephConfig::HandheldMode())
        InitHandheld();
    else
        InitDesktop();
    if (SceneObject* area = showTipCollider.Get()) RegisterMouseHover(*area);
}

// Goes by the object's name, not its identity: a strip assigned to showTipCollider but named
// otherwise would be treated as an ordinary widget and get the hover look.
bool UICommon::IsTipArea(const SceneObject* obj) const {
    return showTipCollider && obj && obj->Name() == "showTipCollider";
}

bool UICommon::IsFocusedCell(const SceneObject* obj) const {
    const UIInteractive* now = NowUIInteractive();
    return obj && now && &now->GetSceneObject() == obj;
}

void UICommon::UIHoverOver(SceneObject* obj) {
    if (!IsTipArea(obj)) {
        // The focused cell keeps its pick look, under the pointer and after it.
        if (!IsFocusedCell(obj)) UIFocus(obj, true, false);
        return;
    }
    // Entering the strip stops the countdown, shows the bar again and clears the time counted so
    // far.
    allowChangeShowTip = false;
    allowShowTip = true;
    hideTipTime = 0;
}

void UICommon::UIHoverOut(SceneObject* obj) {
    // Leaving the strip only allows the countdown to run; the bar goes later, in AllowShowTip.
    if (IsTipArea(obj))
        allowChangeShowTip = true;
    else if (!IsFocusedCell(obj))
        UIFocus(obj, false, false);
}

// A change to gamepad or touch brings the bar back at once. A change to keyboard and mouse
// restarts the countdown for a bar still allowed, but does not bring back one already hidden.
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
    // The strip is resized only when the ratio has changed since the last check. With a standard
    // ratio of 1.5, screenFullW 1500 and a current ratio of 2, the width becomes ceil(2 * 1500 /
    // 1.5) = 2000.
    if (ZephConfig::screenRatioNow != screenRate) {
        screenRate = ZephConfig::screenRatioNow;
        if (SceneObject* area = showTipCollider.Get())
            if (auto* box = area->GetComponent<Engine::UIBoxCollider>())
                box->SetSize({std::ceil(screenRate * static_cast<float>(ZephConfig::screenFullW) / ZephConfig::screenRatioStandard),
                              100});
    }
    if (!allowChangeShowTip) return;
    // Unscaled time keeps the countdown going while the game is paused. It advances once per call,
    // so calling this twice in a frame would halve the delay.
    hideTipTime += Engine::Time::UnscaledDeltaTime();
    if (hideTipTime > autoHideTipTime) {
        // Clearing this as well stops the counting until the pointer leaves the strip again or the
        // input device changes.
        allowChangeShowTip = false;
        allowShowTip = false;
    }
}

// Touches the bar only when the answer changes. Because showTip starts true, a first call with
// true leaves the bar's active state as it was.
void UICommon::CheckShowTip(bool flag) {
    if (flag == showTip) return;
    showTip = flag;
    if (AdapterTip* bar = adapterTip.Get()) bar->GetSceneObject().SetActive(flag);
}

void UICommon::InitTip() {
    adapterTip = ignoreAdapterTip ? nullptr : InitAdapterTip(GetSceneObject(), UINameText(_UIName()));
}

AdapterTip* UICommon::InitAdapterTip(SceneObject& parent, const std::string& uiName) {
    AdapterTip* found = nullptr;
    for (AdapterTip* bar : parent.GetComponentsInChildren<AdapterTip>(true)) {
        // Tested before the inited check, so a bar set up by an earlier call can still be the
        // answer. Of several main bars the last one found wins.
        if (!bar->notDefaultUITip) found = bar;
        if (bar->inited) continue;
        bar->Init(uiName, kTipIconSize, kTipFontSize);
        if (!ZephConfig::MobileMode()) continue;
        if (Engine::Transform* back = bar->returnGo.Get()) {
            RegisterPress(back->GetSceneObject(), UIHandler::UIPress);
            // The action is copied here, and `inited` bars are skipped later, so a
            // mobileReleaseAction assigned afterwards does not reach this button.
            RegisterReleaseAction(back->GetSceneObject(), mobileReleaseAction, UIHandler::UIReleaseAction);
        }
    }
    return found;
}

// The first look found wins: the widget's own UIFocus component, then a UIZephButton, then the
// generic parts below. The component type is written Zeph::UIFocus because inside this class the
// plain name means this method.
void UICommon::UIFocus(SceneObject* obj, bool isFocus, bool pickOn) {
    if (!obj) return;
    if (auto* own = obj->GetComponent<Zeph::UIFocus>()) {
        own->FocusOn(isFocus, pickOn);
        return;
    }
    if (auto* button = obj->GetComponent<UIZephButton>()) {
        button->Focus(isFocus, pickOn);
        return;
    }
    // The highlight children belong to the pick look alone; a hover leaves them as they are.
    if (pickOn) FocusBg(*obj, isFocus);
    FocusLabel(*obj, isFocus, pickOn);
    FocusSprite(*obj, isFocus, pickOn);
    FocusScale(*obj, isFocus, pickOn);
}

void UICommon::FocusBg(SceneObject& obj, bool isFocus) {
    for (const char* name : {"arrowPickOn", "bgPickOn"})
        if (Engine::Transform* node = ZephHelper::FindChildNode(&obj.GetTransform(), name))
            node->GetSceneObject().SetActive(isFocus);
}

void UICommon::FocusScale(SceneObject& obj, bool isFocus, bool pickOn) {
    // Hovering never scales a widget, so only the focus grid's pick and its end change the size.
    if (pickOn) Zeph::UIFocus::ScaleFocus(obj.GetTransform(), isFocus, customFocusScale);
}

void UICommon::FocusLabel(SceneObject& obj, bool isFocus, bool) {
    for (Engine::UILabel* label : obj.GetComponentsInChildren<Engine::UILabel>()) {
        // The test is made on the label's current colour, in both directions: a label whose colour
        // ZephConfig does not count as changeable is left alone on focus and on unfocus.
        if (!ZephConfig::CheckLabelColorChangeable(label->GetColor())) continue;
        // A localised label unfocuses to its own default colour, unless it keeps its colour altogether.
        const ZephLabelMono* mono = label->GetSceneObject().GetComponent<ZephLabelMono>();
        if (mono && mono->forbiddenChangeFontColor) continue;
        const Engine::Color& unfocused = mono ? mono->defaultFontColor : ZephConfig::uiLabelNormalColor;
        label->SetColor(isFocus ? ZephConfig::uiLabelFocusColor : unfocused);
    }
}

void UICommon::FocusSprite(SceneObject& obj, bool isFocus, bool pickOn) {
    // Only a hover gets the focus material. A pick, and the end of either look, writes null, which
    // also drops any other material the widgets had, such as the one DisableSprite sets.
    const auto material = isFocus && !pickOn ? UIService::matFocus : nullptr;
    for (Engine::UISprite* sprite : obj.GetComponentsInChildren<Engine::UISprite>(true)) sprite->SetMaterial(material);
    for (Engine::UITexture* texture : obj.GetComponentsInChildren<Engine::UITexture>(true)) texture->SetMaterial(material);
}

void UICommon::DisableSprite(SceneObject& obj, bool isDisable, std::string_view ignoreTag) {
    ZephHelper::SetUIWidgetMaterial<Engine::UISprite>(obj, isDisable ? UIService::matIconDisable : nullptr, ignoreTag);
    ZephHelper::SetUIWidgetMaterial<Engine::UITexture>(obj, isDisable ? UIService::matBgDisable : nullptr, ignoreTag);
}

void UICommon::DisableLabel(SceneObject& obj, bool isDisable) {
    ZephHelper::SetUIWidgetColor<Engine::UILabel>(obj, isDisable ? ZephConfig::uiDisableColor
                                                                 : ZephConfig::uiLabelNormalColor);
}

void UICommon::DisableWindowLabel(SceneObject& obj, bool isDisable) {
    ZephHelper::SetUIWidgetColor<Engine::UILabel>(obj, isDisable ? ZephConfig::uiDesktopDisableColor
                                                                 : ZephConfig::uiDesktopNormalColor);
}

void UICommon::ActiveButton(SceneObject& btn, bool flag, bool setCollider) {
    // Without setCollider the hit box keeps its state, so the button can look greyed and still
    // take clicks.
    if (setCollider)
        if (auto* box = btn.GetComponent<Engine::UIBoxCollider>()) box->SetEnabled(flag);
    DisableSprite(btn, !flag);
    DisableLabel(btn, !flag);
}

namespace {

// The arguments are taken by value because the routine outlives the call that starts it. A button
// destroyed during the wait is harmless to UIFocus, which ignores null, and the callback still
// runs. With pickLook false, only the two-frame delay remains.
Engine::Routine FlashThen(Engine::Ref<UICommon> panel, Engine::Ref<SceneObject> btn, bool pickLook,
                          std::function<void()> callBack) {
    if (pickLook) panel->UIFocus(btn.Get(), true, true);
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    if (pickLook) panel->UIFocus(btn.Get(), false, true);
    if (callBack) callBack();
}

}  // namespace

void UICommon::AnimaButton(SceneObject* btn, std::function<void()> callBack) {
    // A null button starts nothing, so callBack is not run at all in that case.
    if (btn) StartRoutine(FlashThen(this, btn, true, std::move(callBack)));
}

void UICommon::AnimaClick(SceneObject* btn, std::function<void()> callBack) {
    if (btn) StartRoutine(FlashThen(this, btn, false, std::move(callBack)));
}

void UICommon::Trigger(SceneObject* obj) {
    if (!AllowTrigger()) return;
    // The button's own Click runs only when its `trigger` flag is set; OnTrigger follows for any
    // accepted trigger, even with a null object.
    if (auto* button = obj ? obj->GetComponent<UIZephButton>() : nullptr; button && button->trigger) button->Click();
    OnTrigger(obj);
}

// One time is kept for the whole panel, so quick clicks on two different widgets count as a
// repeat. After a trigger accepted at 10.0 s, one at 10.3 s is refused and one at 10.5 s accepted.
// A refusal does not move TriggerTime, so steady repeats still get through about every half
// second.
bool UICommon::AllowTrigger() {
    const auto now = static_cast<float>(Engine::Time::UnscaledTime());
    if (now - TriggerTime < TriggerTimeMin) return false;
    TriggerTime = now;
    return true;
}

bool UICommon::CheckClickEffective() {
    const Engine::UICamera* camera = UIService::uiCamera.Get();
    // Touch id -1 is the left button. Without a UI camera the button cannot be known, and the
    // click is refused.
    if (!camera || camera->CurrentTouchId() != -1) return false;
    ZephConfig::ActiveHandler(false);
    return true;
}

bool UICommon::ClickedWithOtherButton() {
    // Touch ids the widget toolkit gives the right and middle mouse buttons.
    static constexpr int kRightButton = -2;
    static constexpr int kMiddleButton = -3;
    const Engine::UICamera* camera = UIService::uiCamera.Get();
    if (!camera) return false;
    const int touch = camera->CurrentTouchId();
    return touch == kRightButton || touch == kMiddleButton;
}

void UICommon::UIClick(SceneObject* obj) {
    // The button test applies only while keyboard and mouse are active; a touch tap arriving
    // through RegisterPointer is not held to it.
    if (ZephConfig::kbMouseActive && !CheckClickEffective()) return;
    if (obj)
        if (auto* cell = obj->GetComponent<UIInteractive>()) HandleUIInteractive(cell);
    Trigger(obj);
}

void UICommon::UIPress(SceneObject* obj) {
    // One press time is kept per panel, so the latest press is the one a release is measured
    // against.
    timePress = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    UIHoverOver(obj);
}

void UICommon::UIReleaseAction(SceneObject* obj, const OnReleaseAction& action) {
    // The look is restored however long the press lasted; only the action depends on the time.
    // Pressed at 20.0 s, a release at 20.8 s runs it and one at 21.0 s does not.
    UIRelease(obj);
    // A long press is no tap.
    if (action && Engine::Time::RealtimeSinceStartup() - timePress < kReleaseActionTime) action(obj);
}

// Delegates are added, never replaced, so registering the same handler twice makes it run twice
// per event. An event the trigger has no list for is silently ignored.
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

// The action travels in the delegate's `extra`, which OnUIHandler reads for UIReleaseAction alone;
// with any other `method` the action would never be called.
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

// Both halves are needed: UIPress records the time that UIReleaseAction compares with, and shows
// the look that the release removes.
void UICommon::RegisterPressReleaseAction(SceneObject& widget, OnReleaseAction action) {
    RegisterPress(widget, UIHandler::UIPress);
    RegisterReleaseAction(widget, std::move(action), UIHandler::UIReleaseAction);
}

// These lists belong to the cell, not to an event trigger, so its object is passed explicitly as
// the argument. Like Append they only grow; a second call for the same cell would double each
// reaction.
void UICommon::RegisterHandleEvent(UIInteractive& cell) {
    SceneObject& object = cell.GetSceneObject();
    cell.pitchOn.push_back(Engine::UIEventDelegate::Handler(*this, UIHandler::PickOn, &object));
    cell.endPitchOn.push_back(Engine::UIEventDelegate::Handler(*this, UIHandler::EndPickOn, &object));
    cell.use.push_back(Engine::UIEventDelegate::Handler(*this, UIHandler::Trigger, &object));
}

void UICommon::RegisterPointer(SceneObject& widget) {
    if (ZephConfig::MobileMode()) {
        // On touch the press and release already switch the hover look, so no hover events are
        // added. The tap ends in UIClick as a desktop click does, and the Ref drops it if the
        // panel is gone.
        RegisterPressReleaseAction(widget, [self = Engine::Ref<UICommon>(this)](SceneObject* released) {
            if (UICommon* panel = self.Get()) panel->UIClick(released);
        });
        return;
    }
    RegisterClick(widget, UIHandler::UIClick);
    RegisterMouseHover(widget);
}

void UICommon::RegisterAllEvent(UIInteractive& cell) {
    RegisterHandleEvent(cell);
    RegisterPointer(cell.GetSceneObject());
}

UIDescribe* UICommon::CreateDescribe(Engine::Transform& parent, int panelDepth, int bgWidth, int bgHeight,
                                     int fontSize, int iconSize, bool forbiddenScale, bool hasButton, bool hasMask,
                                     EDescribeBgStyle bgStyle, UIBase* closeParentUI, bool hasTitle, int titleHeight) {
    SceneObject* made = ResourceMgr::GetSceneObject(kDescribeTemplate, &parent);
    UIDescribe* describe = made ? made->GetComponent<UIDescribe>() : nullptr;
    // Null also when the template loads but carries no UIDescribe.
    if (!describe) return nullptr;
    // Init takes these values in another order than the parameters above, with many neighbouring
    // ints and bools, so a swap would still compile.
    describe->Init(panelDepth, bgWidth, bgHeight, static_cast<int>(bgStyle), hasTitle, titleHeight, fontSize, iconSize,
                   hasButton, hasMask, forbiddenScale, closeParentUI);
    return describe;
}

SceneObject* UICommon::RigisterButtonObjectEvent(std::string_view buttonName, std::function<void()> handler) {
    Engine::Transform* node = ZephHelper::FindChildNode(&GetTransform(), buttonName);
    if (!node) {
        Kestrel::KSLogger::LogError("error");
        return nullptr;
    }
    SceneObject& button = node->GetSceneObject();
    // Assigning the list replaces every click delegate the button had, unlike Append. A
    // RegisterClick on the same button therefore has to come after this call to survive.
    Engine::UIEventTrigger::Get(button).onClick = {
        Engine::UIEventDelegate::Function([handler = std::move(handler)](SceneObject&) { handler(); })};
    return &button;
}

}  // namespace Zeph
