#pragma once
// Event lists of one widget: each event calls its delegates in order, handing them the widget's object.

#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/UIEventDelegate.h"
#include "engine/ui/events/UIEventListener.h"

namespace Engine {

class UIEventTrigger final : public Component, public UIEventListener {
public:
    // Template fields: onHoverOver, onHoverOut, onPress, onRelease, onClick, onDragOver, onDragOut.
    static const ClassInfo& StaticClass();

    // The trigger on `object`, added when it has none.
    static UIEventTrigger& Get(SceneObject& object);

    std::vector<UIEventDelegate> onHoverOver;
    std::vector<UIEventDelegate> onHoverOut;
    std::vector<UIEventDelegate> onPress;
    std::vector<UIEventDelegate> onRelease;
    std::vector<UIEventDelegate> onClick;
    std::vector<UIEventDelegate> onDragOver;
    std::vector<UIEventDelegate> onDragOut;

    // The list an event runs; null for events it has no list for.
    std::vector<UIEventDelegate>* ListFor(UIEvent event);

    // A delegate naming a method outside the handler table is logged here; it never calls anything.
    void OnCreated() override;
    void OnUIEvent(const UIEventData& data) override;
};

}  // namespace Engine
