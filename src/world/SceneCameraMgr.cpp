#include "world/SceneCameraMgr.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/startup/ZephConfig.h"
#include "data/saves/SceneProxy.h"
#include "diagnostics/LogOutService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/CameraOperation.h"
#include "world/AudioSystem.h"
#include "world/camera/CameraPath.h"
#include "world/characters/Character.h"

namespace Zeph {

namespace {

constexpr const char* kRigName = "AllCamera";
constexpr const char* kViewName = "Camera";
constexpr const char* kRoleCameraName = "RoleCamera";
// The looping sounds of the two effects that have one.
constexpr uint32_t kChromaticSound = 104;
constexpr uint32_t kNoiseSound = 113;

std::optional<Engine::Vector2> CurrentWalkRange() {
    const MapMgr* maps = GameFacade::GetMapMgr();
    if (!maps || !maps->nowMapTrans) return std::nullopt;
    return maps->GetMapRange();
}

Character* FindCharacter(int32_t characterId) {
    const MapMgr* maps = GameFacade::GetMapMgr();
    return maps ? maps->FoundCharacter(characterId) : nullptr;
}

}  // namespace

void SceneCameraMgr::OnCreated() {
    SubMgr::OnCreated();
    FindOrBuildRig();
}

void SceneCameraMgr::FindOrBuildRig() {
    Engine::World& world = Engine::Runtime::Get().GetWorld();
    Engine::SceneObject* rig = world.FindRootObject(kRigName);
    if (!rig) rig = &world.CreateObject(kRigName);
    Engine::Transform& root = rig->GetTransform();
    Engine::Transform* view = root.Find(kViewName);
    if (!view) {
        view = &world.CreateObject(kViewName, &root).GetTransform();
        view->GetSceneObject().SetTag(Engine::Camera::kMainCameraTag);
    }
    Engine::Transform* role = view->Find(kRoleCameraName);
    if (!role) role = &world.CreateObject(kRoleCameraName, view).GetTransform();
    Engine::Camera& camera = view->GetSceneObject().GetOrAddComponent<Engine::Camera>();
    camera.SetFieldOfView(ZephConfig::cameraAngle);
    rootCamTrans = &root;
    rootCamera = &camera;
    roleCamera = role;
}

void SceneCameraMgr::OnFirstFrame() {
    startPos = targetPos = RigPosition();
}

Engine::Vector3 SceneCameraMgr::RigPosition() const {
    return rootCamTrans ? rootCamTrans->Position() : Engine::Vector3::Zero();
}

void SceneCameraMgr::PlaceRig(Engine::Vector3 position) {
    if (rootCamTrans) rootCamTrans->SetPosition(position);
}

void SceneCameraMgr::OnAfterFrame() {
    const float deltaTime = Engine::Time::DeltaTime();
    switch (moveType) {
        case MoveType::MoveDistance:
            StepDistance(deltaTime);
            break;
        case MoveType::MoveV3Speed:
            StepSpeed(deltaTime);
            break;
        case MoveType::Bind:
            StepFollow(deltaTime);
            break;
        default:
            break;
    }
}

void SceneCameraMgr::MoveByTarget(Engine::Vector3 position) {
    moveVect3 = position;
    costTime = 0;
    PlaceRig(position);
    arrive = true;
    // The limits depend on the new depth.
    SetLimit();
    moveType = MoveType::None;
    PlaceRig(limits.Apply(position));
}

void SceneCameraMgr::MoveBySpeed(Engine::Vector3 velocity, float time) {
    moveVect3 = velocity;
    costTime = time;
    nowTime = 0;
    arrive = false;
    moveType = MoveType::MoveV3Speed;
}

void SceneCameraMgr::MoveByDistance(Engine::Vector3 offset, float time) {
    startPos = RigPosition();
    targetPos = startPos + offset;
    if (time <= 0) {
        MoveByTarget(targetPos);
        return;
    }
    moveVect3 = offset;
    costTime = time;
    nowTime = 0;
    arrive = false;
    moveType = MoveType::MoveDistance;
}

void SceneCameraMgr::StepDistance(float deltaTime) {
    if (arrive) return;
    if (nowTime <= costTime) {
        nowTime += deltaTime;
        PlaceRig(limits.Apply(SlerpPath(startPos, targetPos, nowTime / costTime)));
        SetLimit();
        return;
    }
    PlaceRig(limits.Apply(targetPos));
    arrive = true;
    SetLimit();
    moveType = MoveType::None;
}

void SceneCameraMgr::StepSpeed(float deltaTime) {
    if (arrive) return;
    // The test comes before the step, so the move runs one frame beyond its time.
    if (nowTime <= costTime) {
        nowTime += deltaTime;
        PlaceRig(limits.Apply(RigPosition() + moveVect3 * deltaTime));
        SetLimit();
        return;
    }
    arrive = true;
    SetLimit();
    moveType = MoveType::None;
}

void SceneCameraMgr::SetBind(int32_t characterId, bool moveAtOnce) {
    Character* character = FindCharacter(characterId);
    following = character;
    if (!character)
        LogOutService::Instance().LogInfo("相机跟随的角色不在地图上：" + std::to_string(characterId),
                                          Engine::LogType::Warning);
    else if (moveAtOnce) {
        const Engine::Vector3 at = RigPosition();
        PlaceRig(limits.Apply({character->GetCameraBindPosX(), at.y, at.z}));
    }
    moveType = MoveType::Bind;
}

void SceneCameraMgr::SetUnBind() {
    following = nullptr;
    moveType = MoveType::None;
}

void SceneCameraMgr::StepFollow(float deltaTime) {
    Character* character = following.Get();
    if (!character) {
        SetUnBind();
        return;
    }
    Engine::Vector3 at = RigPosition();
    // A rig outside the limits first returns to the nearer one.
    if (at.x < limits.minX || at.x > limits.maxX) {
        at.x = limits.ClampX(at.x);
        PlaceRig(at);
        return;
    }
    const Engine::Vector3 target{limits.ClampX(character->GetCameraBindPosX()), at.y,
                                 std::max(cameraPosZ, limits.minZ)};
    const float distance = Engine::Vector3::Distance(at, target);
    // Each frame covers its share of the remaining gap, so the approach slows as it nears.
    PlaceRig(distance > 0.001f ? Engine::Vector3::MoveTowards(at, target, distance * deltaTime) : target);
}

void SceneCameraMgr::SetCameraPos(float x, float y, float z, bool limit) {
    const Engine::Vector3 position{x, y, z};
    PlaceRig(limit ? limits.Apply(position) : position);
}

void SceneCameraMgr::SetLimit() {
    const std::optional<Engine::Vector2> range = CurrentWalkRange();
    if (!range || !rootCamera || !rootCamTrans) {
        limits = CameraLimits{};
        return;
    }
    ZephConfig::screenRatioNow = rootCamera->Aspect();
    cameraPosZ = rootCamTrans->LocalPosition().z;
    limits = CameraLimits::ForMap(*range, ZephConfig::cameraAngle, ZephConfig::screenRatioNow,
                                  ZephConfig::mapZ, cameraPosZ);
}

bool SceneCameraMgr::IsInView(Engine::Vector3 world) const {
    if (!rootCamera || !rootCamTrans) return false;
    const Engine::Vector3 viewport = rootCamera->WorldToViewportPoint(world);
    const Engine::Vector3 dir = (world - RigPosition()).Normalized();
    return Engine::Vector3::Dot(dir, rootCamTrans->Forward()) > 0 && viewport.x >= 0 && viewport.x <= 1 &&
           viewport.y >= 0 && viewport.y <= 1;
}

void SceneCameraMgr::OpenEffect(std::shared_ptr<CameraOperation> operation) {
    const ECameraEffect effect = operation->cameraEffect;
    LogOutService::Instance().LogInfo("开启相机特效：" + NameOf(effect), Engine::LogType::Log);
    currentOperationList.push_back(operation);
    // An open effect keeps its filter and its settings.
    if (OpenFilter(effect) || !roleCamera) return;
    auto& filter = roleCamera->GetSceneObject().AddComponent<CameraFilter>();
    filter.effect = effect;
    filter.rainIntensity = operation->rainIntensity;
    filter.rainSpeed = operation->rainSpeed;
    filter.fadeType = operation->fadeType;
    filter.fadeLeft = operation->fadeLeft;
    filter.fadeRight = operation->fadeRight;
    effectCompDic[effect] = &filter;
    StartEffectSound(effect);
}

void SceneCameraMgr::StartEffectSound(ECameraEffect effect) {
    if (effect != ECameraEffect::Tv_chromatical && effect != ECameraEffect::Noise_TV) return;
    if (!AudioSystem::haveInstance()) return;
    const uint32_t sound = effect == ECameraEffect::Tv_chromatical ? kChromaticSound : kNoiseSound;
    // A negative duration keeps it looping until the effect closes.
    effectSounds[effect] = AudioSystem::Get().PlayClipByVolumePercent(sound, 1, true, EAudioType::音效, -1);
}

void SceneCameraMgr::CloseEffect(ECameraEffect effect) {
    CameraFilter* filter = OpenFilter(effect);
    if (!filter) return;
    LogOutService::Instance().LogInfo("关闭相机特效：" + NameOf(effect), Engine::LogType::Log);
    Engine::World& world = Engine::Runtime::Get().GetWorld();
    world.Destroy(*filter);
    effectCompDic.erase(effect);
    std::erase_if(currentOperationList, [effect](const auto& op) { return op->cameraEffect == effect; });
    if (auto sound = effectSounds.find(effect); sound != effectSounds.end()) {
        if (Engine::AudioSource* source = sound->second.Get()) world.Destroy(source->GetSceneObject());
        effectSounds.erase(sound);
    }
}

CameraFilter* SceneCameraMgr::OpenFilter(ECameraEffect effect) const {
    const auto it = effectCompDic.find(effect);
    return it != effectCompDic.end() ? it->second.Get() : nullptr;
}

void SceneCameraMgr::UpdateWeather() {
    const bool seductive = sceneProxy && sceneProxy->saveData && sceneProxy->saveData->seductiveCamera;
    grading = CameraGrading::For(MapMgr::weatherCur, MapMgr::nowMapId, seductive);
}

}  // namespace Zeph
