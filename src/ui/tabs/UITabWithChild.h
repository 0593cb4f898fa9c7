#pragma once
// A panel with one page per tab: the pages are its UITabChild parts, keyed by their tab buttons'
// btnIndex (keys may be negative), and choosing a tab closes the open page and opens the chosen one.
// LB and RB (and Tab) switch with wrap-around over the keys 0..maxTabIndex; confirm uses the focused
// cell and cancel closes the panel, on desktop and handheld builds.

#include <any>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "ui/UIBase.h"
#include "ui/tabs/UITabChild.h"

namespace Zeph {

class UITabWithChild : public UIBase {
public:
    static constexpr int32_t kNoPanel = -999;

    // Template fields: UIBase's, and defaultTabScale.
    static const Engine::ClassInfo& StaticClass();

    // Collects and initialises every page under the panel, hidden ones included.
    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;
    void UIClick(Engine::SceneObject* obj) override;
    // The open page's own tab keeps its tab look.
    void UIFocus(Engine::SceneObject* obj, bool isFocus, bool pickOn) override;

    virtual void SetTabFocus(int32_t tabIndex, bool isFocus);
    // Refused for the open page, keys above maxTabIndex and keys without a page.
    bool SwitchTab(int32_t index);
    // Hides the tab buttons of the pages above it.
    void SetMaxTabIndex(int32_t maxIndex);
    // The game button's btnIndex; kNoPanel for an object without one.
    static int32_t GetTabIndex(Engine::SceneObject* obj);

    int32_t nowPanelIndex = kNoPanel;
    int32_t maxTabIndex = 0;
    float defaultTabScale = 1;
    std::map<int32_t, Engine::Ref<UITabChild>> uiChilds;

private:
    UITabChild* Page(int32_t key) const;
};

}  // namespace Zeph
