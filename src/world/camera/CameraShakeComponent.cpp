/*
 * Begins a shake simply by enabling the component, whatever settings are passed.
 */
#include "world/camera/CameraShakeComponent.h"

namespace Kestrel {

void CameraShakeComponent::BeginShake(const CameraShakeParam&) {
    SetEnable(true);
}

}  // namespace Kestrel
