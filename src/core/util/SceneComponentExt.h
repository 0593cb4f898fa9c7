#pragma once
// Component helpers used throughout the game.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Kestrel::SceneComponentExt {

// The T of the transform's object, added when it has none.
template <class T>
T& GetOrAddComponent(Engine::Transform& transform) {
    return transform.GetSceneObject().GetOrAddComponent<T>();
}

// Runs the routine on the component, as the component's own routines run.
inline Engine::RoutineHandle StartRoutine(Engine::Component& component, Engine::Routine routine) {
    return component.StartRoutine(std::move(routine));
}

}  // namespace Kestrel::SceneComponentExt
