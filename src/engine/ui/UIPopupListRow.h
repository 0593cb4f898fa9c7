#pragma once
// Put by a popup list on each row of its open list: tells the list what the pointer does to the row.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/events/UIEventListener.h"

namespace Engine {

class UIPopupListRow final : public Component, public UIEventListener {
public:
    explicit UIPopupListRow(UIPopupList& list) : list_(&list) {}

    void OnUIEvent(const UIEventData& data) override;

private:
    Ref<UIPopupList> list_;
};

}  // namespace Engine
