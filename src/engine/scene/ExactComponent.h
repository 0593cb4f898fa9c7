#pragma once
// The live component of exactly the final class T on an object: what GetComponent<T> finds (a final
// class has nothing derived from it), without the casts that climb every other component's bases. For
// walks that ask it of many objects.

#include <type_traits>
#include <typeinfo>

#include "engine/scene/SceneObject.h"

namespace Engine {

template <class T>
T* ExactComponent(const SceneObject& object) {
    static_assert(std::is_final_v<T>, "only a final class is found by its exact type alone");
    for (const auto& c : object.Components())
        if (c->IsAlive() && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace Engine
