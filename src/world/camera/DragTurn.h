#pragma once
// The turn of a drag message for the fly and turntable cameras: the yaw follows the horizontal drag and,
// when asked, the pitch the vertical one, held within [-89, 89].

#include "world/camera/CameraCtrl.h"

namespace Kestrel {

struct DragTurn {
    float& pitch;
    float& yaw;

    // The new forward direction.
    Engine::Vector3 Apply(const KSMsg& msg, bool turnPitch) const;
};

}  // namespace Kestrel
