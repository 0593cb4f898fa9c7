#pragma once
// Finding and copying the parts of a collection page's template.

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"

namespace Zeph::CollectionNodes {

// The object at the path under the parent; null when there is none.
Engine::SceneObject* Child(Engine::SceneObject& parent, const char* path);

template <class T>
T* ChildComponent(Engine::SceneObject& parent, const char* path) {
    Engine::SceneObject* child = Child(parent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

// A shown copy of the template under the parent, named and placed as given, at scale 1.
Engine::SceneObject* Copy(Engine::SceneObject* source, Engine::Transform* parent, const std::string& name,
                          const Engine::Vector3& position);

}  // namespace Zeph::CollectionNodes
