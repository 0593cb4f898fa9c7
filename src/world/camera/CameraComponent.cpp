/*
 * Finds the camera object behind a component by a runtime-checked cast of its owner.
 */
#include "world/camera/CameraComponent.h"

#include "world/camera/KSCamera.h"

namespace Kestrel {

KSCamera* CameraComponent::Camera() const {
    return dynamic_cast<KSCamera*>(mOwner);
}

}  // namespace Kestrel
