#pragma once
// Component helpers used throughout the game.

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Kestrel::SceneComponentExt {

// The T of the transform's object, added when it has none.
template <class T>
T& GetOrAddComponent(Engine::Transform& transform) {
    return transform.GetSceneObject().GetOrAddComponent<T>();
}

}  // namespace Kestrel::SceneComponentExt
