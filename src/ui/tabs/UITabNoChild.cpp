/*
 * Runs a row of tab buttons with one highlighted at a time. Init wires the tabs; shoulder keys,
 * Tab and clicks then end in SwitchTab, which moves the highlight and keeps nowTabIndex in step.
 * GetTabIndex maps an object to its tab, so without an override clicks on tabs go to UIBase.
 */
#include "ui/tabs/UITabNoChild.h"

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/KBMouseInput.h"
#include "ui/UIService.h"
#include "ui/tabs/UITabChild.h"
#include "ui/widgets/buttons/UIZephButton.h"
#include "world/AudioSystem.h"

namespace Zeph {

const Engine::ClassInfo& UITabNoChild::StaticClass() {
    static const auto info = Engine::ComponentClass<UITabNoChild>("Zeph.UITabNoChild")
                                 .Base<UIBase>()
                                 .Field<&UITabNoChild::tabArr>("tabArr")
                                 .Field<&UITabNoChild::initTabIndex>("initTabIndex")
                                 .Field<&UITabNoChild::maxTabIndex>("maxTabIndex")
                                 .Field<&UITabNoChild::tabSwitchable>("tabSwitchable")
                                 .Build();
    return *info;
}

void UITabNoChild::Init(const std::vector<std::any>& data) {
    hasOpenSound = false;
    for (size_t i = 0; i < tabArr.size(); ++i) {
        Engine::SceneObject* tab = tabArr[i].Get();
        if (!tab) continue;
        if (!CheckTabOpen(static_cast<int32_t>(i))) {
            DisableLabel(*tab, true);
        } else if (ZephConfig::MobileMode()) {
            // The callback holds a Ref and looks the panel up again on release, so it does nothing
            // if the panel is gone by then.
            RegisterPressReleaseAction(
                *tab, [self = Engine::Ref<UITabNoChild>(this)](Engine::SceneObject* released) {
                    if (UITabNoChild* panel = self.Get()) panel->UIClick(released);
                });
        } else {
            RegisterMouseEvent(*tab, Engine::UIHandler::UIClick);
        }
    }
    UIBase::Init(data);
}

void UITabNoChild::SetTabFocus(int32_t tabIndex, bool isFocus) {
    // Lets SwitchTab pass kNoTab for the old tab on the first switch.
    if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= tabArr.size()) return;
    Engine::SceneObject* tab = tabArr[static_cast<size_t>(tabIndex)].Get();
    if (!tab) return;
    if (auto* button = tab->GetComponent<UIZephButton>())
        button->Focus(isFocus, true);
    else if (Engine::Transform* pickOn = ZephHelper::FindChildNode(&tab->GetTransform(), "PickOn"))
        pickOn->GetSceneObject().SetActive(isFocus);
    tab->GetTransform().SetLocalScale(Engine::Vector3::One() * (isFocus ? ZephConfig::tabFocusScale : 1.0f));
    FocusLabel(*tab, isFocus, true);
}

bool UITabNoChild::SwitchTab(int32_t tabIndex) {
    if (tabIndex == nowTabIndex || !CheckTabOpen(tabIndex)) return false;
    // nowTabIndex still names the old tab while both focus calls run, which an override of
    // SetTabFocus will see.
    SetTabFocus(nowTabIndex, false);
    SetTabFocus(tabIndex, true);
    nowTabIndex = tabIndex;
    AudioSystem::PlayEffect(UITabChild::kSwitchSound);
    return true;
}

void UITabNoChild::OnFrame() {
    if (ZephConfig::MobileMode()) return;
    InputKey();
    if (tabSwitchable) {
        // With maxTabIndex 3, LB on tab 0 goes to 3 and RB on 3 goes to 0. With maxTabIndex 0 both
        // ask for tab 0, which SwitchTab refuses once it is current.
        if (HandleInput::GetLBDown()) SwitchTab(nowTabIndex <= 0 ? maxTabIndex : nowTabIndex - 1);
        // Tab stands in for RB only when RB itself is not pressed, so one frame never steps twice.
        if (HandleInput::GetRBDown() || KBMouseInput::GetTabDown())
            SwitchTab(nowTabIndex >= maxTabIndex ? 0 : nowTabIndex + 1);
    }
    // Cancel is ignored while UIService reports a global one open, so the press does not close
    // this panel as well.
    if (InputService::CheckUICancel() && !UIService::IsGlobalOpen()) Close(nullptr);
}

void UITabNoChild::UIClick(Engine::SceneObject* obj) {
    const int32_t tabIndex = GetTabIndex(obj);
    // A tab click on a panel that cannot switch is dropped, not passed to UIBase.
    if (tabIndex == kNoTab)
        UIBase::UIClick(obj);
    else if (tabSwitchable)
        SwitchTab(tabIndex);
}

void UITabNoChild::UIFocus(Engine::SceneObject* obj, bool isFocus, bool pickOn) {
    const int32_t tabIndex = GetTabIndex(obj);
    if (tabIndex == kNoTab || (tabSwitchable && tabIndex != nowTabIndex))
        UIBase::UIFocus(obj, isFocus, pickOn);
}

}  // namespace Zeph
