#pragma once
// One entry of a widget event list: a named handler on a target (stored in templates as
// {"target": {"ref": path}, "method": "UIClick", "argument": {"ref": path}}), or a function set in code.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UIHandlerTarget.h"

namespace Engine {

class SceneObject;

struct UIEventDelegate {
    Ref<UIHandlerTarget> target;
    std::string method;          // a name of the handler table
    Ref<SceneObject> argument;   // null: the widget's own object
    std::any extra;              // code only: handed to the handler as it is
    std::function<void(SceneObject& widget)> callback;  // code only: called instead of a handler

    static UIEventDelegate Handler(UIHandlerTarget& target, UIHandler handler, SceneObject* argument = nullptr,
                                   std::any extra = {});
    static UIEventDelegate Function(std::function<void(SceneObject& widget)> callback);

    // Null for a method name outside the table.
    std::optional<UIHandler> Resolved() const { return UIHandlerByName(method); }
    // Calls it for an event of `widget`; a target that is gone or a name outside the table calls nothing.
    void Invoke(SceneObject& widget) const;
    // Each in order. A delegate may change the list or destroy the widget: the run goes over a copy and
    // stops once the widget is gone.
    static void InvokeAll(const std::vector<UIEventDelegate>& list, SceneObject& widget);

    static const ClassInfo& StaticClass();
};

}  // namespace Engine
