#pragma once
// Calls one callback on every component of an object, the way contacts and pointer events are told:
// only on an active object, to each live component (disabled ones too: the enabled flag only stops
// per-frame calls). Components added meanwhile wait for the next event.

#include "engine/scene/SceneObject.h"

namespace Engine {

template <class F>
void TellComponents(SceneObject& object, F&& call) {
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count && i < object.Components().size(); ++i) {
        if (!object.IsAlive() || !object.ActiveInHierarchy()) return;
        Component& c = *object.Components()[i];
        if (c.IsAlive()) call(c);
    }
}

}  // namespace Engine
