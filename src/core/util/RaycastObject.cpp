/*
 * Turns a left click into a physics ray on a lazily made single instance. The ray and hit change
 * only on a release that passes every check in update, so between clicks they still describe the
 * last one.
 */
#include "core/util/RaycastObject.h"

#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"

namespace Kestrel {

RaycastObject& RaycastObject::GetInstance() {
    static RaycastObject instance;
    return instance;
}

void RaycastObject::update(float) {
    if (_checkMove) return;
    _camera = Engine::Camera::Main();
    if (!_camera) return;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const Engine::Input& input = runtime.GetInput();
    Engine::Physics& physics = runtime.GetWorld().GetPhysics();
    if (!input.GetMouseButtonUp(0) || physics.IsOverUi(input.MousePosition())) return;
    ray = _camera->ScreenPointToRay(input.MousePosition());
    hit = physics.Raycast(ray);
}

}  // namespace Kestrel
