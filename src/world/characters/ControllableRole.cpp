/*
 * Lets the player steer a role: it turns the interact and look-around keys into story actions and
 * keeps two trigger boxes in front of the body. OnAwake builds the boxes and the explore tip,
 * SetControl switches the boxes with the control flag, and ChangeDirection moves them to the side
 * the role faces. OnUpdate reads the keys only while allowControl and the global player switch
 * both hold. A look-around press leads to a box query over the camera's view and then to the tip
 * routine.
 */
#include "world/characters/ControllableRole.h"

#include <cmath>

#include "core/startup/ZephConfig.h"
#include "data/bundles/ResourceMgr.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Layers.h"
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

constexpr std::string_view kTipExplore = "Templates\\UI\\TipExplore.template";
constexpr float kTipScale = 0.006f;
constexpr float kTipSeconds = 0.5f;

// A range that does not exist yet is skipped, so control may change before OnAwake has built the
// boxes; OnAwake then applies the current allowControl.
void Reach(const Engine::Ref<Engine::Transform>& range, bool flag) {
    if (range) range->GetSceneObject().SetActive(flag);
}

// Mirrors only x. The click box is 4 wide with its centre at -2, so facing 1 it covers local x
// from -4 to 0; facing -1 the centre becomes 2 and it covers 0 to 4.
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
    // The base goes first because CreateTipExplore hangs the tip under modelParent and gives up
    // without one.
    Role::OnAwake();
    clickBoxCollider = &CreateDetectRange("DetectRangeClick", {4, 10, 20}, clickBoxCenter);
    detectRangeClick = &clickBoxCollider->GetTransform();
    triggerBoxCollider = &CreateDetectRange("DetectRangeTrigger", {2, 10, 20}, triggerBoxCenter);
    detectRangeTrigger = &triggerBoxCollider->GetTransform();
    // A role starts without control, so without reach.
    Reach(detectRangeClick, allowControl);
    Reach(detectRangeTrigger, allowControl);
    CreateTipExplore();
}

Engine::BoxCollider& ControllableRole::CreateDetectRange(const char* name, Engine::Vector3 size,
                                                         Engine::Vector3 center) {
    Engine::SceneObject& range = GetSceneObject().GetWorld().CreateObject(name, &GetTransform());
    range.SetTag(name);
    // Kept out of pointer picking: a click goes to what is under the pointer, not to the player's reach.
    range.SetLayer(Engine::Layers::kIgnoreRaycast);
    range.GetTransform().SetLocalScale(Engine::Vector3::One());
    range.GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    auto& box = range.AddComponent<Engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(size);
    box.SetCenter(center);
    return box;
}

void ControllableRole::CreateTipExplore() {
    if (!modelParent) return;
    Engine::SceneObject* tip =
        ResourceMgr::GetSceneObject(kTipExplore, modelParent.Get(), "TipExplore", false);
    if (!tip) return;
    tip->GetTransform().SetLocalScale(Engine::Vector3::One() * kTipScale);
    tipExplore = tip;
}

void ControllableRole::ChangeDirection(float x) {
    // The base call comes first because both boxes are placed by directionX, not by the x passed
    // in.
    Role::ChangeDirection(x);
    Face(clickBoxCollider, clickBoxCenter, directionX);
    Face(triggerBoxCollider, triggerBoxCenter, directionX);
}

void ControllableRole::SetControl(bool flag) {
    Role::SetControl(flag);
    Reach(detectRangeClick, flag);
    Reach(detectRangeTrigger, flag);
    // Character 1 keeps its own layer.
    if (CharacterId() != 1) SetSortingLayer("LeadingRole1", false);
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
    // The query takes half extents. With a 60 degree camera angle and the role 10 away, height is
    // about 11.55, so half of it is 5.77; a screen ratio of 2 makes the half width 11.55. The 10
    // reaches that far before and behind the role's depth.
    const Engine::Vector3 half{height * ZephConfig::screenRatioStandard * 0.5f, height * 0.5f, 10};
    for (const Engine::RaycastHit& hit :
         GetSceneObject().GetWorld().GetPhysics().BoxCastAll({eye.x, eye.y, at.z}, half, {1, 0, 0}, 0))
        if (auto* trigger = hit.collider->GetSceneObject().GetComponent<SceneTriggerEvent>())
            trigger->CreateInteractiveIcon(false);
    // A second press restarts the half second. Without the stop, a press at 0 and another at 0.3
    // would let the first routine hide the tip at 0.5 instead of 0.8.
    if (showingTip_.IsRunning()) StopRoutine(showingTip_);
    showingTip_ = StartRoutine(ShowTipExplore());
}

Engine::Routine ControllableRole::ShowTipExplore() {
    if (!tipExplore || !modelHead) co_return;
    tipExplore->GetTransform().SetPosition(modelHead->Position() + Engine::Vector3{0, 0.5f, 0});
    tipExplore->SetActive(true);
    co_await Engine::WaitForSeconds{kTipSeconds};
    // The reference is read again because the tip may have been destroyed during the wait.
    if (Engine::SceneObject* tip = tipExplore.Get()) tip->SetActive(false);
}

void ControllableRole::TriggerCurrentEvent() {
    if (!PlayerEventListener::IsCurrentEventRunable()) return;
    PlayerEventListener::TriggerCurrentEvent();
    // Checked after the event was triggered, so it sees the movement state the event left. When no
    // event can run, the method has already returned and the role keeps walking.
    if (IsMoving()) StartIdle(EIdleType::None);
}

}  // namespace Zeph
