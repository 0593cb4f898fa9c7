#pragma once
// Base of the camera object's components.

#include "entity/BaseComponent.h"

namespace Kestrel {

class KSCamera;

class CameraComponent : public BaseComponent {
public:
    // The owner when it is a camera object, else null.
    KSCamera* Camera() const;
};

}  // namespace Kestrel
