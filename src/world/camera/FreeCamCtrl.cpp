/*
 * Flies a camera by message: Reset takes pitch, yaw and position from the engine camera, drags
 * change the angles and through them the direction, and pushes shift the position along that
 * direction's axes.
 */
#include "world/camera/FreeCamCtrl.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "world/camera/CamCtrlSystem.h"
#include "world/camera/DragTurn.h"

namespace Kestrel {

bool FreeCamCtrl::Reset() {
    KSCamera* camera = CamCtrlSystem::Get().GetCamera();
    Engine::Camera* engineCamera = camera ? camera->Camera() : nullptr;
    if (!engineCamera) return true;
    const Engine::Transform& t = engineCamera->GetTransform();
    const Engine::Vector3 euler = t.EulerAngles();
    mPitch = euler.x;
    mYaw = euler.y;
    // Rebuilt from pitch and yaw alone, so any roll of the engine camera is dropped.
    SetDir(Engine::Quaternion::Euler(mPitch, mYaw, 0.0f) * Engine::Vector3::Forward());
    SetPos(t.Position());
    return true;
}

void FreeCamCtrl::OnCamRotate(const KSMsg& msg) {
    SetDir(DragTurn{mPitch, mYaw}.Apply(msg, true));
}

void FreeCamCtrl::OnCameraPush(const KSMsg& msg) {
    // A message at a frame time of 0.02 s moves 0.12 units.
    const float step = Engine::Time::DeltaTime() * CAM_MOVE_SPEED;
    const auto bits = static_cast<uint32_t>(msg.param1);
    Engine::Vector3 at = Pos;
    if (bits & PUSH_FORWARD)
        at = at + Dir() * step;
    else if (bits & PUSH_BACK)
        at = at - Dir() * step;
    // Each axis is tested on its own, so pushes combine: forward and right together move one step
    // along both.
    if (bits & PUSH_LEFT)
        at = at - Right() * step;
    else if (bits & PUSH_RIGHT)
        at = at + Right() * step;
    if (bits & PUSH_UP)
        at = at + Up() * step;
    else if (bits & PUSH_DOWN)
        at = at - Up() * step;
    SetPos(at);
}

}  // namespace Kestrel
