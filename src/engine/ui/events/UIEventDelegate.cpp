/*
 * Binds one widget event to something to run: either a handler name on a target component or a
 * plain callable. Invoke picks between the two at call time, looking the name up in the handler
 * table on each call, and InvokeAll runs a whole list through Invoke for one widget.
 */
#include "engine/ui/events/UIEventDelegate.h"

#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

const ClassInfo& UIEventDelegate::StaticClass() {
    static const auto info = StructClass<UIEventDelegate>("Engine.UIEventDelegate", "")
                                 .Field<&UIEventDelegate::target>("target")
                                 .Field<&UIEventDelegate::method>("method")
                                 .Field<&UIEventDelegate::argument>("argument")
                                 .Build();
    return *info;
}

UIEventDelegate UIEventDelegate::Handler(UIHandlerTarget& target, UIHandler handler, SceneObject* argument, std::any extra) {
    UIEventDelegate d;
    d.target = &target;
    // The name is stored rather than the enum, so delegates built in code and delegates read from
    // templates take the same path through Resolved().
    d.method = std::string(UIHandlerName(handler));
    d.argument = argument;
    d.extra = std::move(extra);
    return d;
}

UIEventDelegate UIEventDelegate::Function(std::function<void(SceneObject& widget)> callback) {
    UIEventDelegate d;
    d.callback = std::move(callback);
    return d;
}

void UIEventDelegate::Invoke(SceneObject& widget) const {
    // A set callback wins: target, method, argument and extra are then not looked at.
    if (callback) {
        callback(widget);
        return;
    }
    UIHandlerTarget* to = target.Get();
    const auto handler = Resolved();
    if (!to || !handler) return;
    SceneObject* about = argument.Get();
    to->OnUIHandler({*handler, about ? about : &widget, extra});
}

void UIEventDelegate::InvokeAll(const std::vector<UIEventDelegate>& list, SceneObject& widget) {
    const std::vector<UIEventDelegate> run = list;
    const Ref<SceneObject> alive(&widget);
    for (const UIEventDelegate& d : run) {
        if (!alive) return;
        d.Invoke(widget);
    }
}

}  // namespace Engine
