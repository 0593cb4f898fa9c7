/*
 * Routes pointer events of one widget to lists of delegates. OnUIEvent asks ListFor for the list
 * that belongs to the event and passes it, with the trigger's own object, to
 * UIEventDelegate::InvokeAll. The lists are reflected fields that templates can fill, and
 * OnCreated checks the handler names in them once, so that a bad name shows up in the log before
 * any event arrives.
 */
#include "engine/ui/events/UIEventTrigger.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

const ClassInfo& UIEventTrigger::StaticClass() {
    static const auto info = ComponentClass<UIEventTrigger>("UIEventTrigger")
                                 .Field<&UIEventTrigger::onHoverOver>("onHoverOver")
                                 .Field<&UIEventTrigger::onHoverOut>("onHoverOut")
                                 .Field<&UIEventTrigger::onPress>("onPress")
                                 .Field<&UIEventTrigger::onRelease>("onRelease")
                                 .Field<&UIEventTrigger::onClick>("onClick")
                                 .Field<&UIEventTrigger::onDragOver>("onDragOver")
                                 .Field<&UIEventTrigger::onDragOut>("onDragOut")
                                 .Build();
    return *info;
}

UIEventTrigger& UIEventTrigger::Get(SceneObject& object) { return object.GetOrAddComponent<UIEventTrigger>(); }

std::vector<UIEventDelegate>* UIEventTrigger::ListFor(UIEvent event) {
    switch (event) {
        case UIEvent::HoverOver:
            return &onHoverOver;
        case UIEvent::HoverOut:
            return &onHoverOut;
        case UIEvent::Press:
            return &onPress;
        case UIEvent::Release:
            return &onRelease;
        case UIEvent::Click:
            return &onClick;
        case UIEvent::DragOver:
            return &onDragOver;
        case UIEvent::DragOut:
            return &onDragOut;
        // Drag and Scroll end up here, so OnUIEvent drops them without calling anything.
        default:
            return nullptr;
    }
}

void UIEventTrigger::OnCreated() {
    // The result of ListFor is dereferenced unchecked below, so name only events that have a list
    // here. A new event with a list must be added both here and in the switch.
    for (UIEvent e : {UIEvent::HoverOver, UIEvent::HoverOut, UIEvent::Press, UIEvent::Release, UIEvent::Click,
                      UIEvent::DragOver, UIEvent::DragOut})
        for (const UIEventDelegate& d : *ListFor(e))
            if (!d.callback && !d.Resolved())
                Log::Warning("Event trigger of '" + GetSceneObject().Name() + "' names '" + d.method +
                             "', which is not a widget event handler; it is ignored");
}

void UIEventTrigger::OnUIEvent(const UIEventData& data) {
    if (auto* list = ListFor(data.event)) UIEventDelegate::InvokeAll(*list, GetSceneObject());
}

}  // namespace Engine
