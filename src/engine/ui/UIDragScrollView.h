#pragma once
// Put on the items of a scroll view: presses, drags and wheel steps on the item scroll the view (the
// one named, else the first above the item).

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEventListener.h"

namespace Engine {

class UIScrollView;

class UIDragScrollView final : public Component, public UIEventListener {
public:
    // Template fields: scrollView.
    static const ClassInfo& StaticClass();

    UIScrollView* ScrollView() const;
    void SetScrollView(UIScrollView* view);

    void OnUIEvent(const UIEventData& data) override;

private:
    Ref<UIScrollView> scrollView_;
};

}  // namespace Engine
