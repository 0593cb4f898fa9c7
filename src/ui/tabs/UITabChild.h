#pragma once
// One page of a tabbed panel: a panel part of its own, shown while its tab is chosen. Its tab button's
// btnIndex is the page's key; the button's clicks reach the tabbed panel.

#include <any>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "ui/UIBase.h"
#include "ui/UICommon.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace Zeph {

class UITabChild : public UICommon {
public:
    static constexpr uint32_t kSwitchSound = 310;

    // Template field: btn.
    static const Engine::ClassInfo& StaticClass();

    // Takes the panel it is a page of and its name, then wires its tab button to that panel.
    void Init(const std::vector<std::any>& data) override;
    using UICommon::Close;
    virtual void Open();
    virtual void Close();
    // A page refuses the panel's closing by answering false.
    virtual bool HandlerClose() { return true; }
    // Pages refresh their content; the base page has none.
    virtual void RefreshUI(const std::vector<std::any>& /*data*/) {}

    Engine::Ref<UIZephButton> btn;
    Engine::Ref<UIBase> parentUI;
};

}  // namespace Zeph
