#pragma once
// A panel with a row of tab buttons and no pages: LB and RB (and Tab) move the highlight with
// wrap-around, tabs above maxTabIndex are greyed and unwired, and a subclass shows what a tab stands
// for. Its focus grid runs each frame on desktop and handheld builds, and cancel closes it.

#include <any>
#include <cstdint>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "ui/UIBase.h"

namespace Zeph {

class UITabNoChild : public UIBase {
public:
    static constexpr int32_t kNoTab = -1;

    // Template fields: UIBase's, and tabArr, initTabIndex, maxTabIndex, tabSwitchable.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;
    void UIClick(Engine::SceneObject* obj) override;
    // The current tab and every tab of a panel that cannot switch keep the look SetTabFocus gave them.
    void UIFocus(Engine::SceneObject* obj, bool isFocus, bool pickOn) override;

    bool CheckTabOpen(int32_t tabIndex) const { return tabIndex <= maxTabIndex; }
    // A subclass maps its tab objects to their indexes; kNoTab for any other object.
    virtual int32_t GetTabIndex(Engine::SceneObject* /*obj*/) { return kNoTab; }
    virtual void SetTabFocus(int32_t tabIndex, bool isFocus);
    // Refused for the current tab and tabs above maxTabIndex.
    virtual bool SwitchTab(int32_t tabIndex);

    std::vector<Engine::Ref<Engine::SceneObject>> tabArr;
    int32_t initTabIndex = 0;
    int32_t nowTabIndex = kNoTab;
    int32_t maxTabIndex = 0;
    bool tabSwitchable = true;
};

}  // namespace Zeph
