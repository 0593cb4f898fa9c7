/*
 * Drives one vehicle left until it is outside its bounds, then deactivates its object. Init
 * prepares a drive: it supplies bounds and speed, sets the driving motion and turns on the sound
 * that OnCreated switched off. From then on OnFrame does the rest.
 */
#include "world/ai/VehicleAI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "story/maps/InteractiveObjectAlpha.h"
#include "story/maps/MapMgr.h"

namespace Zeph {

namespace {
constexpr int32_t kDrive = 1;
}  // namespace

const Engine::ClassInfo& VehicleAI::StaticClass() {
    static const auto info = Engine::ComponentClass<VehicleAI>("Zeph.VehicleAI")
                                 .Field<&VehicleAI::max>("max")
                                 .Field<&VehicleAI::min>("min")
                                 .Field<&VehicleAI::speed>("speed")
                                 .Build();
    return *info;
}

void VehicleAI::OnCreated() {
    animator = GetSceneObject().GetComponent<Engine::Animator>();
    // Off until Init, so a vehicle that is made but not yet sent out is silent.
    if (auto* audio = GetSceneObject().GetComponent<Engine::AudioSource>()) audio->SetEnabled(false);
}

// The larger bound comes first. Swapped arguments would make the test in OnFrame true for every x,
// and the vehicle would vanish on its first frame.
void VehicleAI::Init(float maxX, float minX, float driveSpeed) {
    max = maxX;
    min = minX;
    speed = driveSpeed;
    // The two street maps draw their traffic in front of nothing it could hide.
    if (MapMgr::nowMapId != EGameMap::街道 && MapMgr::nowMapId != EGameMap::街道循环)
        GetSceneObject().GetOrAddComponent<ObjectAlphaEvent>();
    // Animator and audio source are both optional; a vehicle without them still drives.
    if (Engine::Animator* states = animator.Get()) states->SetInteger("EMotion", kDrive);
    if (auto* audio = GetSceneObject().GetComponent<Engine::AudioSource>()) audio->SetEnabled(true);
}

void VehicleAI::OnFrame() {
    Engine::Transform& transform = GetTransform();
    transform.Translate(Engine::Vector3{-1, 0, 0} * (speed * Engine::Time::DeltaTime()));
    const float x = transform.Position().x;
    // The object is only deactivated, not destroyed, so it can be sent out again.
    if (x > max || x < min) GetSceneObject().SetActive(false);
}

}  // namespace Zeph
