/*
 * Adds a drag to angles that belong to the caller, writing through the references, and builds a
 * forward without roll.
 */
#include "world/camera/DragTurn.h"

#include <algorithm>

#include "core/util/MathUtil.h"

namespace Kestrel {

Engine::Vector3 DragTurn::Apply(const KSMsg& msg, bool turnPitch) const {
    const float dx = MathUtil::Fix16ToFloat(msg.param1);
    const float dy = MathUtil::Fix16ToFloat(msg.param2);
    yaw = CameraCtrl::ClipYawDegree(yaw + CameraCtrl::GetDegreePixcelRatioWidth() * dx);
    // Stopping short of 90 keeps the forward from becoming vertical, where yaw would be lost.
    if (turnPitch) pitch = std::clamp(pitch - CameraCtrl::GetDegreePixcelRatioHeight() * dy, -89.0f, 89.0f);
    return Engine::Quaternion::Euler(pitch, yaw, 0.0f) * Engine::Vector3::Forward();
}

}  // namespace Kestrel
