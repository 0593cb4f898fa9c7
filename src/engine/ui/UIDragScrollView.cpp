/*
 * Forwards UI events from an item to the scroll view it belongs to, looking the view up again for
 * each event.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIScrollView.h"

namespace Engine {

const ClassInfo& UIDragScrollView::StaticClass() {
    static const auto info =
        ComponentClass<UIDragScrollView>("UIDragScrollView").Field<&UIDragScrollView::scrollView_>("scrollView").Build();
    return *info;
}

UIScrollView* UIDragScrollView::ScrollView() const {
    if (UIScrollView* named = scrollView_.Get()) return named;
    return GetSceneObject().GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::SetScrollView(UIScrollView* view) { scrollView_ = view; }

void UIDragScrollView::OnUIEvent(const UIEventData& data) {
    // The view is chosen before its state is checked, so an inactive one swallows the event and no
    // view further up is tried.
    if (UIScrollView* view = ScrollView(); view && view->IsActiveAndEnabled()) view->OnUIEvent(data);
}

}  // namespace Engine
