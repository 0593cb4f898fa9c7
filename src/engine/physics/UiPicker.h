#pragma once
// What a UI toolkit tells about the pointer: the top UI object under a screen point (pixels from the
// bottom left), through its own UI camera. A toolkit's camera adds itself to the world's physics while
// it is enabled and takes itself off when disabled.

#include "engine/math/Vector2.h"

namespace Engine {

class SceneObject;

class UiPicker {
public:
    virtual SceneObject* PickUi(Vector2 screenPoint) const = 0;

protected:
    ~UiPicker() = default;
};

}  // namespace Engine
