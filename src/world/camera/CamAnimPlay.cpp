/*
 * Plays one camera path by name and turns the animated object's pose into a camera pose. Play,
 * stop and query each look that object up again, so RelativeObject must not change between them:
 * it decides whether the clip is on the anchor or the rig root.
 */
#include "world/camera/CamAnimPlay.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "world/camera/CamCtrlSystem.h"
#include "world/camera/KSObjectAnimation.h"

namespace Kestrel {

Engine::SceneObject* CamAnimPlay::GetCamAnimPlayObj() const {
    KSCamera* camera = CamCtrlSystem::Get().GetCamera();
    if (!camera) return nullptr;
    return RelativeObject ? camera->GetEntityRelativeObj() : camera->CameraMain();
}

void CamAnimPlay::PlayAnim(bool restart) const {
    if (!AnimPathName.empty())
        KSObjectAnimation::PlayAnimByPathName(AnimPathName, GetCamAnimPlayObj(), restart);
}

void CamAnimPlay::StopAnim() const {
    if (!AnimPathName.empty()) KSObjectAnimation::StopAnimByPathName(AnimPathName, GetCamAnimPlayObj());
}

bool CamAnimPlay::IsAnimPlaying() const {
    return KSObjectAnimation::IsAnimationPlay(GetCamAnimPlayObj(), AnimPathName);
}

void CamAnimPlay::GetCamPosDir(Engine::Vector3& position, Engine::Vector3& direction) const {
    if (!IsAnimPlaying()) return;
    Engine::SceneObject* played = GetCamAnimPlayObj();
    if (!played) return;
    const Engine::Transform& t = played->GetTransform();
    if (!RelativeObject) {
        position = t.Position();
        direction = t.Rotation() * Engine::Vector3::Forward();
        return;
    }
    // A path authored around the world origin, carried to the object and turned with its heading.
    Engine::Transform* relative = RelativeObject->ObjTransform();
    // Only the heading is taken, so an object that pitches or rolls does not tilt the path.
    const float heading = relative ? relative->EulerAngles().y : 0.0f;
    const Engine::Quaternion turn = Engine::Quaternion::AngleAxis(heading, Engine::Vector3::Up());
    // With the object at (10, 0, 0), heading 90 and the anchor at (0, 0, 5), the turn gives (5, 0,
    // 0) and the camera stands at (15, 0, 0).
    position = RelativeObject->GetPos() + turn * t.Position();
    Engine::Vector3 forward = turn * t.Forward();
    const float length = forward.Magnitude();
    // A length near zero would make the division blow up, so such a direction becomes zero
    // instead.
    forward = length > 1e-5f ? forward / length : Engine::Vector3::Zero();
    direction = Engine::Quaternion::LookRotation(forward) * Engine::Vector3::Forward();
}

void CamAnimPlay::Reset() {
    AnimPathName.clear();
    RelativeObject = nullptr;
}

}  // namespace Kestrel
