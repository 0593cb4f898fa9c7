#include "world/camera/CameraPath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"

namespace Zeph {

Engine::Vector3 SlerpPath(Engine::Vector3 from, Engine::Vector3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    // A path through the origin has no direction to turn: it is a straight line.
    if (fromLength < 1e-5f || toLength < 1e-5f) return Engine::Vector3::Lerp(from, to, t);
    const Engine::Vector3 fromDir = from / fromLength;
    const Engine::Vector3 toDir = to / toLength;
    const Engine::Quaternion turn = Engine::Quaternion::Slerp(
        Engine::Quaternion::Identity(), Engine::Quaternion::FromToRotation(fromDir, toDir), t);
    return (turn * fromDir) * (fromLength + (toLength - fromLength) * t);
}

}  // namespace Zeph
