#pragma once
// A component that widget events can call by handler name: a panel. The call names the handler, the
// object it is about (the widget's own, or the one the delegate was given) and what else the delegate
// carries for it (a release action, say).

#include <any>

#include "engine/scene/Component.h"
#include "engine/ui/events/UIHandler.h"

namespace Engine {

class SceneObject;

struct UIHandlerCall {
    UIHandler handler;
    SceneObject* argument;
    const std::any& extra;  // empty unless the delegate was given something
};

class UIHandlerTarget : public Component {
public:
    virtual void OnUIHandler(const UIHandlerCall& call) = 0;
};

}  // namespace Engine
