#pragma once
// What the camera controllers follow.

#include "engine/math/Vector3.h"

namespace Kestrel {

class ICamTarget {
public:
    virtual ~ICamTarget() = default;
    virtual Engine::Vector3 GetPos() = 0;
    virtual Engine::Vector3 GetDir() = 0;
    // Turning to face something: its movement must not steer the camera.
    virtual bool LockingFace() const = 0;
    virtual bool IsMoving() = 0;
    virtual float GetMoveSpeed() = 0;
    // Where it was at the previous frame.
    virtual Engine::Vector3 GetLastPos() = 0;
    // Units per second.
    virtual Engine::Vector3 GetVelocity() = 0;
};

}  // namespace Kestrel
