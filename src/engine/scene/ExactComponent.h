#pragma once
// The live component of exactly the final class T on an object: what GetComponent<T> finds (a final
// class has nothing derived from it, so that look-up climbs no bases either). Spelled apart for walks
// that ask it of many objects, so a class that stops being final fails to compile there.

#include <type_traits>

#include "engine/scene/SceneObject.h"

namespace Engine {

template <class T>
T* ExactComponent(const SceneObject& object) {
    static_assert(std::is_final_v<T>, "only a final class is found by its exact type alone");
    return object.GetComponent<T>();
}

}  // namespace Engine
