/*
 * Collects path names, writes a given pose onto the transform it was handed, and measures how far
 * the shared relative object is turned from world forward.
 */
#include "world/camera/CameraAnimationAction.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Kestrel {

void CameraAnimationAction::PlayCamAnimation(const std::vector<std::string>* names) {
    if (!names) return;
    for (const std::string& name : *names) mQueAnimation.push_back(name);
}

void CameraAnimationAction::ApplyCamTrans(const Engine::Vector3& position, const Engine::Vector3& direction) {
    Engine::Transform* t = _mainCamTrans.Get();
    if (!t) return;
    t->SetPosition(position);
    t->SetRotation(Engine::Quaternion::LookRotation(direction));
}

float CameraAnimationAction::GetAngle() {
    Engine::SceneObject* relative = RelativeP.Get();
    if (!relative) return 0.0f;
    const float dot = Engine::Vector3::Dot(relative->GetTransform().Forward(), Engine::Vector3::Forward());
    // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp. The
    // angle has no sign: a quarter turn to either side gives 90.
    return std::acos(std::clamp(dot, -1.0f, 1.0f)) * Engine::Mathf::kRad2Deg;
}

}  // namespace Kestrel
