/*
 * Turns pointer events on one row of an open list into calls on the list that owns it, which
 * decides what they mean.
 */
#include "engine/ui/UIPopupListRow.h"

namespace Engine {

void UIPopupListRow::OnUIEvent(const UIEventData& data) {
    UIPopupList* list = list_.Get();
    if (!list || !list->IsActiveAndEnabled()) return;
    SceneObject& row = GetSceneObject();
    switch (data.event) {
        case UIEvent::HoverOver:
            list->OnItemHover(row, true);
            break;
        case UIEvent::HoverOut:
            list->OnItemHover(row, false);
            break;
        case UIEvent::Press:
            list->OnItemPress(row, true);
            break;
        case UIEvent::Release:
            list->OnItemPress(row, false);
            break;
        case UIEvent::Click:
            // The row keeps no index of its own, so the list looks it up at the click.
            list->Choose(list->IndexOf(row));
            break;
        default:
            break;
    }
}

}  // namespace Engine
