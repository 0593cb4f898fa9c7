#include "world/characters/ControllableRole.h"

#include <cmath>

#include "core/startup/ZephConfig.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "story/GameFacade.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/tasks/PlayerEventListener.h"
#include "ui/InputService.h"
#include "world/SceneCameraMgr.h"

namespace Zeph {

namespace {

Engine::BoxCollider* DetectBox(Engine::Transform& role, const char* name) {
    Engine::Transform* range = role.Find(name);
    return range ? range->GetSceneObject().GetComponent<Engine::BoxCollider>() : nullptr;
}

void Reach(const Engine::Ref<Engine::BoxCollider>& box, bool flag) {
    if (box) box->GetSceneObject().SetActive(flag);
}

void Face(const Engine::Ref<Engine::BoxCollider>& box, const Engine::Vector3& center, float directionX) {
    if (box) box->SetCenter({directionX * center.x, center.y, center.z});
}

}  // namespace

const Engine::ClassInfo& ControllableRole::StaticClass() {
    static const auto info =
        Engine::ComponentClass<ControllableRole>("Zeph.ControllableRole").Base<Role>().Build();
    return *info;
}

void ControllableRole::OnAwake() {
    Role::OnAwake();
    clickBoxCollider = DetectBox(GetTransform(), "DetectRangeClick");
    triggerBoxCollider = DetectBox(GetTransform(), "DetectRangeTrigger");
    Reach(clickBoxCollider, allowControl);
    Reach(triggerBoxCollider, allowControl);
}

void ControllableRole::ChangeDirection(float x) {
    Role::ChangeDirection(x);
    Face(clickBoxCollider, clickBoxCenter, directionX);
    Face(triggerBoxCollider, triggerBoxCenter, directionX);
}

void ControllableRole::SetControl(bool flag) {
    Role::SetControl(flag);
    Reach(clickBoxCollider, flag);
    Reach(triggerBoxCollider, flag);
}

void ControllableRole::OnUpdate() {
    Role::OnUpdate();
    if (!allowControl || !ZephConfig::IsPlayerControllable) return;
    if (ZephConfig::hideMenu) ZephConfig::hideMenu = false;
    if (InputService::GetKeyMapInputDown(EKeyMapFunction::交互)) TriggerCurrentEvent();
    if (InputService::CheckUILTAltDown()) CheckInteractiveEvent();
}

void ControllableRole::CheckInteractiveEvent() {
    const SceneCameraMgr* camera = GameFacade::GetCameraMgr();
    if (!camera || !camera->roleCamera) return;
    const Engine::Vector3 eye = camera->roleCamera->Position();
    const Engine::Vector3 at = GetTransform().Position();
    // What the camera sees at the role's depth.
    const float height =
        2 * std::tan(ZephConfig::cameraAngle * 0.5f * Engine::Mathf::kDeg2Rad) * (at.z - eye.z);
    const Engine::Vector3 half{height * ZephConfig::screenRatioStandard * 0.5f, height * 0.5f, 10};
    for (const Engine::RaycastHit& hit :
         GetSceneObject().GetWorld().GetPhysics().BoxCastAll({eye.x, eye.y, at.z}, half, {1, 0, 0}, 0))
        if (auto* trigger = hit.collider->GetSceneObject().GetComponent<SceneTriggerEvent>())
            trigger->CreateInteractiveIcon(false);
}

void ControllableRole::TriggerCurrentEvent() {
    if (!PlayerEventListener::IsCurrentEventRunable()) return;
    PlayerEventListener::TriggerCurrentEvent();
    if (IsMoving()) StartIdle(EIdleType::None);
}

}  // namespace Zeph
