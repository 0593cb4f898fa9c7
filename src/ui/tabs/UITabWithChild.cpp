/*
 * Collects the pages under a panel into a map keyed by their tab buttons' numbers and switches
 * between them. Init fills the map; shoulder keys, Tab and tab clicks then go through SwitchTab,
 * which closes the old page, moves the tab look, updates nowPanelIndex and opens the new page.
 */
#include "ui/tabs/UITabWithChild.h"

#include <string>

#include "core/startup/ZephConfig.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/KBMouseInput.h"

namespace Zeph {

const Engine::ClassInfo& UITabWithChild::StaticClass() {
    static const auto info = Engine::ComponentClass<UITabWithChild>("Zeph.UITabWithChild")
                                 .Base<UIBase>()
                                 .Field<&UITabWithChild::defaultTabScale>("defaultTabScale")
                                 .Build();
    return *info;
}

void UITabWithChild::Init(const std::vector<std::any>& data) {
    UIBase::Init(data);
    for (UITabChild* page : GetSceneObject().GetComponentsInChildren<UITabChild>(true)) {
        const UIZephButton* button = page->btn.Get();
        if (!button) {
            // Without a button the page has no key to be chosen by.
            LogOutService::Instance().LogInfo(
                "UITabWithChild: the page " + page->GetSceneObject().Name() + " has no tab button",
                Engine::LogType::Error);
            continue;
        }
        // Two pages with the same btnIndex share one entry: the later one replaces the earlier,
        // which can then no longer be chosen.
        uiChilds[button->btnIndex] = page;
        page->Init({});
    }
    // Three pages keyed 0, 1 and 2 give 2. LB and RB step by one, so the keys have to run from 0
    // without gaps for each page to be reached that way.
    maxTabIndex = static_cast<int32_t>(uiChilds.size()) - 1;
}

UITabChild* UITabWithChild::Page(int32_t key) const {
    const auto it = uiChilds.find(key);
    return it == uiChilds.end() ? nullptr : it->second.Get();
}

bool UITabWithChild::SwitchTab(int32_t index) {
    if (index == nowPanelIndex || index > maxTabIndex) return false;
    UITabChild* next = Page(index);
    if (!next) return false;
    // The new page builds its own grid; the old page's cells must not stay reachable.
    if (NowUIInteractive()) InteractiveUIInit({}, false);
    if (UITabChild* open = Page(nowPanelIndex)) open->Close();
    SetTabFocus(nowPanelIndex, false);
    SetTabFocus(index, true);
    // Set before Open, so a page that reads the panel's index while opening finds its own.
    nowPanelIndex = index;
    next->Open();
    return true;
}

// Has to follow Init, which fills the map and sets maxTabIndex itself. Buttons at or below the
// maximum are left as they are.
void UITabWithChild::SetMaxTabIndex(int32_t maxIndex) {
    maxTabIndex = maxIndex;
    for (const auto& [key, page] : uiChilds)
        if (key > maxIndex && page)
            if (UIZephButton* button = page->btn.Get()) button->Display(false);
}

void UITabWithChild::SetTabFocus(int32_t tabIndex, bool isFocus) {
    const UITabChild* page = Page(tabIndex);
    UIZephButton* button = page ? page->btn.Get() : nullptr;
    if (!button) return;
    button->Focus(isFocus, true);
    button->GetTransform().SetLocalScale(Engine::Vector3::One() * defaultTabScale *
                                         (isFocus ? ZephConfig::tabFocusScale : 1.0f));
}

int32_t UITabWithChild::GetTabIndex(Engine::SceneObject* obj) {
    const UIZephButton* button = obj ? obj->GetComponent<UIZephButton>() : nullptr;
    return button ? button->btnIndex : kNoPanel;
}

void UITabWithChild::OnFrame() {
    if (ZephConfig::MobileMode()) return;
    InputKey();
    if (HandleInput::GetLBDown()) SwitchTab(nowPanelIndex <= 0 ? maxTabIndex : nowPanelIndex - 1);
    if (HandleInput::GetRBDown() || KBMouseInput::GetTabDown())
        SwitchTab(nowPanelIndex >= maxTabIndex ? 0 : nowPanelIndex + 1);
    // The cell is read after the tab keys, so a switch in the same frame does not confirm a cell
    // of the page just left.
    if (InputService::CheckUIOK())
        if (UIInteractive* cell = NowUIInteractive()) cell->Use();
    if (InputService::CheckUICancel()) Close(nullptr);
}

void UITabWithChild::UIClick(Engine::SceneObject* obj) {
    if (ZephConfig::kbMouseActive && !CheckClickEffective()) return;
    const int32_t tabIndex = GetTabIndex(obj);
    // Any object with a UIZephButton counts as a tab here; a button that is not one must carry
    // kNoPanel as its btnIndex to reach UIBase.
    if (tabIndex == kNoPanel)
        UIBase::UIClick(obj);
    else
        SwitchTab(tabIndex);
}

void UITabWithChild::UIFocus(Engine::SceneObject* obj, bool isFocus, bool pickOn) {
    const int32_t tabIndex = GetTabIndex(obj);
    // Before a page is open nowPanelIndex is kNoPanel too; the first test keeps objects without a
    // button from being taken for the open tab.
    if (tabIndex != kNoPanel && tabIndex == nowPanelIndex) return;
    UIBase::UIFocus(obj, isFocus, pickOn);
}

}  // namespace Zeph
