#pragma once
// The camera object's shake: it is switched on and off, and keeps its last settings, but moves nothing.

#include "world/camera/CameraComponent.h"
#include "world/camera/CameraShakeParam.h"

namespace Kestrel {

class CameraShakeComponent final : public CameraComponent {
public:
    // Switches the component on when it is off.
    void BeginShake(const CameraShakeParam& param);

    CameraShakeParam _LastParam;
};

}  // namespace Kestrel
