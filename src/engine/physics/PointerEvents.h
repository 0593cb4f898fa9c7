#pragma once
// Pointer events on colliders through the main camera. Each frame the pointer (the mouse, or else the
// first finger) is over the nearest collider that the camera's ray meets on its culling layers,
// "Ignore Raycast" aside; triggers count. Its components hear: enter and leave as the pointer comes onto
// and goes off it; down at a press over it; up at the release of a press that began on it, wherever the
// pointer is then; click when that release is over it again.

#include "engine/scene/Ref.h"

namespace Engine {

class Collider;
class Input;
class Physics;

class PointerEvents {
public:
    void Update(const Physics& physics, const Input& input);

private:
    Ref<Collider> hovered_;
    Ref<Collider> pressed_;
};

}  // namespace Engine
