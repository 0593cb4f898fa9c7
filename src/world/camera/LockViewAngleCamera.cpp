/*
 * Follows the camera target from a fixed offset and angle in the target's own frame. DesiredPose
 * computes the ideal pose, Tick eases the stored last pose toward it, and Cut jumps there. Without
 * a target the last pose stays as it is.
 */
#include "world/camera/LockViewAngleCamera.h"

#include "engine/time/Time.h"
#include "world/camera/CamCtrlSystem.h"

namespace Kestrel {

bool LockViewAngleCamera::DesiredPose(Desired& out) const {
    ICamTarget* target = CamCtrlSystem::Get().GetCamTarget();
    if (!target) return false;
    const Engine::Quaternion facing =
        Engine::Quaternion::LookRotation(target->GetDir(), Engine::Vector3::Up());
    out.position = target->GetPos() + facing * mPos;
    // The angles apply first, within the target's frame, and the facing then turns the result into
    // world space.
    out.direction = (facing * Engine::Quaternion::Euler(mDir)) * Engine::Vector3::Forward();
    return true;
}

void LockViewAngleCamera::Tick(uint32_t ms) {
    CameraCtrl::Tick(ms);
    Desired desired;
    if (!DesiredPose(desired)) return;
    // The camera leads the target by one tick of its velocity.
    const Engine::Vector3 goal = desired.position + CamCtrlSystem::Get().GetCamTarget()->GetVelocity() *
                                                        (static_cast<float>(ms) / 1000.0f);
    const float d = Engine::Vector3::Distance(mLastPos, goal);
    // At distance 1.8 the share is 1.8 / 3.6 = 0.5, so the camera covers 0.9; at 3.6 the share
    // reaches 1, which joins the snap without a jump.
    const float t = d > cacheDis ? 1.0f : d / cacheDis;
    mLastPos = mLastPos + (goal - mLastPos) * t;
    SetPos(mLastPos);
    // A fixed share per tick, whatever its length.
    mLastDir = mLastDir + (desired.direction - mLastDir) * 0.025f;
    SetDir(mLastDir);
}

void LockViewAngleCamera::Cut() {
    Desired desired;
    if (!DesiredPose(desired)) return;
    mLastPos =
        desired.position + CamCtrlSystem::Get().GetCamTarget()->GetVelocity() * Engine::Time::DeltaTime();
    mLastDir = desired.direction;
    SetPos(mLastPos);
    SetDir(mLastDir);
}

// Cut reads both fields, so they are set before it.
void LockViewAngleCamera::setCameraPos(const Engine::Vector3& offset, const Engine::Vector3& angles) {
    mPos = offset;
    mDir = angles;
    Cut();
}

}  // namespace Kestrel
