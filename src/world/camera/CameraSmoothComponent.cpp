/*
 * Each tick closes part of the gap between the drawn camera and the rig root, by the same factor
 * for position and rotation.
 */
#include "world/camera/CameraSmoothComponent.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "world/camera/KSCamera.h"

namespace Kestrel {

void CameraSmoothComponent::Tick(uint32_t) {
    KSCamera* owner = Camera();
    Engine::Camera* camera = owner ? owner->Camera() : nullptr;
    Engine::SceneObject* root = owner ? owner->CameraMain() : nullptr;
    if (!camera || !root) return;
    // At 0.02 s the factor is 0.2; from 0.1 s on the clamp holds it at 1, so a long frame cannot
    // overshoot.
    const float k = std::clamp(Engine::Time::DeltaTime() * 10.0f, 0.0f, 1.0f);
    Engine::Transform& t = camera->GetTransform();
    const Engine::Transform& goal = root->GetTransform();
    const Engine::Vector3 at = t.Position();
    t.SetPosition(at + (goal.Position() - at) * k);
    t.SetRotation(Engine::Quaternion::Lerp(t.Rotation(), goal.Rotation(), k));
}

}  // namespace Kestrel
