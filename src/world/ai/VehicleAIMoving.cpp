/*
 * Moves a traffic vehicle left across the map. Construction sets up the engine sound, the map's
 * edges and the drive motion, OnStart takes the speed from the policy, and each MyUpdate moves the
 * role and hands its object to AIService once it is outside the edges.
 */
#include "world/ai/VehicleAIMoving.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "story/maps/InteractiveObjectAlpha.h"
#include "story/maps/MapMgr.h"
#include "world/AdapterAudioVolume.h"
#include "world/ai/AIService.h"
#include "world/ai/MapEdges.h"
#include "world/ai/VehicleAIPolicy.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {
constexpr auto kDrive = static_cast<EMotion>(1);
}  // namespace

VehicleAIMoving::VehicleAIMoving(RoleCharacter& role) : AIMoving(role) {
    Engine::SceneObject& object = role.GetSceneObject();
    audio = object.GetComponentInChildren<Engine::AudioSource>(true);
    // A template's adapter keeps the source it was given.
    if (Engine::AudioSource* source = audio.Get()) {
        auto& adapter = source->GetSceneObject().GetOrAddComponent<AdapterAudioVolume>();
        if (!adapter.audioSource) adapter.Init(source);
    }
    // Read once here, so the edges stay those of the map that is current at construction.
    const MapEdges edges = CurrentMapEdges();
    minX = edges.minX;
    maxX = edges.maxX;
    // The two street maps draw their traffic in front of nothing it could hide.
    if (MapMgr::nowMapId != EGameMap::街道 && MapMgr::nowMapId != EGameMap::街道循环)
        object.GetOrAddComponent<ObjectAlphaEvent>();
    role.PlayMotion(kDrive, 1);
    if (Engine::AudioSource* source = audio.Get()) source->SetEnabled(true);
}

void VehicleAIMoving::OnStart() {
    AIMoving::OnStart();
    // Under another kind of policy the speed is 0 and the vehicle stays where it is.
    const auto* policy = dynamic_cast<const VehicleAIPolicy*>(aiRole.aiPolicy.get());
    moveSpeed = policy ? policy->moveSpeed : 0;
}

void VehicleAIMoving::MyUpdate() {
    AIMoving::MyUpdate();
    // At speed 4, a frame of 0.5 seconds moves it 2 units left.
    aiRole.Move(Engine::Vector3{-1, 0, 0} * (moveSpeed * Engine::Time::DeltaTime()));
    const float x = aiRole.GetTransform().Position().x;
    // Both comparisons are strict, so a vehicle exactly on an edge keeps driving.
    if (x > maxX || x < minX) AIService::Instance().DeactiveAI(aiRole.GetSceneObject());
}

}  // namespace Zeph
