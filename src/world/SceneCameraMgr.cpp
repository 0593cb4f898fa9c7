/*
 * Moves one camera rig over the current map and puts picture effects and colour grading on it. A
 * timed move or a bind records its goal and a moveType, and OnAfterFrame then takes one step per
 * frame through the matching Step method. The limits depend on the map's walk range and the rig's
 * depth, so SetLimit has to follow a change of either. Effects run beside this: OpenEffect adds a
 * filter and perhaps a sound, Animate changes the filter on a timer, and CloseEffect ends all
 * three. FindOrBuildRig must come first, since the rest works through the references it sets.
 */
#include "world/SceneCameraMgr.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "data/saves/SceneProxy.h"
#include "diagnostics/LogOutService.h"
#include "engine/render/ColorAdjustFilter.h"
#include "engine/render/EyeFilter.h"
#include "engine/render/MovieBlurFilter.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/CameraOperation.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"
#include "world/camera/CameraEffectFilters.h"
#include "world/camera/CameraPath.h"
#include "world/characters/Character.h"

namespace Zeph {

namespace {

// The rig is a tree: AllCamera, below it Camera, and below that RoleCamera and an optional
// AdditionalCamera. Parts are looked up by these names, so under another name the first three
// would be built a second time and the last would count as absent.
constexpr const char* kRigName = "AllCamera";
constexpr const char* kViewName = "Camera";
constexpr const char* kRoleCameraName = "RoleCamera";
constexpr const char* kAdditionCameraName = "AdditionalCamera";
// The looping sounds of the two effects that have one.
constexpr uint32_t kChromaticSound = 104;
constexpr uint32_t kNoiseSound = 113;
constexpr float kBlueMoonFade = 0.6f;
// The movie blur's radius steps and the eye's size steps, each on its own timer.
constexpr float kMovieBlurPeriod = 0.3f;
constexpr float kMovieBlurStep = 300;
constexpr float kMovieBlurMax = 1000;
constexpr float kEyePeriod = 0.05f;
constexpr float kEyeStep = 0.2f;
constexpr float kEyeOpen = 0.8f;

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

// The timer steps call back through this object, so they have to stop before it goes.
// StopAnimation erases the entry it is given, which is why the loop takes the first one until none
// is left.
SceneCameraMgr::~SceneCameraMgr() {
    while (!effectAnimations.empty()) StopAnimation(effectAnimations.begin()->first);
}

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
    Engine::SceneObject& roleObject = role->GetSceneObject();
    // A camera added here draws no objects, with culling mask 0, and its depth of one above the
    // main camera makes it render afterwards, so its filters work on the picture already drawn. A
    // camera the scene brought along keeps its own mask and depth.
    if (!roleObject.GetComponent<Engine::Camera>()) {
        auto& filters = roleObject.AddComponent<Engine::Camera>();
        filters.SetCullingMask(0);
        filters.SetDepth(camera.Depth() + 1);
    }
    roleObject.GetComponent<Engine::Camera>()->SetFieldOfView(ZephConfig::cameraAngle);
    const Engine::Transform* addition = view->Find(kAdditionCameraName);
    additionCamera = addition ? addition->GetSceneObject().GetComponent<Engine::Camera>() : nullptr;
    if (additionCamera) additionCamera->SetFieldOfView(ZephConfig::cameraAngle);
    saturationFilter = &roleObject.GetOrAddComponent<Engine::ColorGradingFilter>();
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

// Halts a timed move where it stands, because StepDistance and StepSpeed return at once when this
// is set. StepFollow does not read it, so a follow goes on until SetUnBind or a new move.
void SceneCameraMgr::Arrive() {
    arrive = true;
}

void SceneCameraMgr::MoveByTarget(Engine::Vector3 position) {
    moveVect3 = position;
    costTime = 0;
    // The rig is placed twice: first without limits, so that SetLimit reads the new depth, then
    // held to the limits found for it.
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
    // A time of 0 would make StepDistance divide by 0, so such a move is done at once.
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
        // The share of time can pass 1 in the last step: with costTime 1 and frames of 0.4 s it is
        // 0.4, 0.8 and 1.2, and the frame after that puts the rig on targetPos. SetLimit follows
        // the step, so each position is held to the limits of the depth before it.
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

// A character who is not on the map still sets Bind; the next StepFollow finds no one and unbinds.
// With moveAtOnce the rig jumps to the character's x, keeping height and depth as far as the
// limits allow, instead of gliding there.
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
    // At a gap of 5 and frames of 0.02 s the rig moves 0.1, then 0.098, and so on. Shares of a
    // shrinking gap would not quite close it, so within 0.001 the rig is set on the target.
    const float distance = Engine::Vector3::Distance(at, target);
    // Each frame covers its share of the remaining gap, so the approach slows as it nears.
    PlaceRig(distance > 0.001f ? Engine::Vector3::MoveTowards(at, target, distance * deltaTime) : target);
}

void SceneCameraMgr::SetCameraPos(float x, float y, float z, bool limit) {
    const Engine::Vector3 position{x, y, z};
    PlaceRig(limit ? limits.Apply(position) : position);
}

Engine::Vector3 SceneCameraMgr::LimitPosition(Engine::Vector3 position) const {
    return limits.Apply(position);
}

// Besides the limits this stores the aspect in ZephConfig and the depth in cameraPosZ, which
// StepFollow steers towards. StepFollow, SetCameraPos and LimitPosition use the limits as last
// computed here. Without a current map or a rig they go back to their defaults.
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

// A point behind the camera can still project into the 0 to 1 viewport square, so its direction
// must also agree with the rig's forward. The edges 0 and 1 count as in view.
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
    // An open effect keeps its filter and its settings; only its animation starts again.
    if (!OpenFilter(effect)) {
        if (!roleCamera) return;
        Engine::SceneObject* on = &roleCamera->GetSceneObject();
        // Without a UI camera the picture still gets the effect, under the UI.
        if (CoversUI(effect) && UIService::uiCamera) on = &UIService::uiCamera->GetSceneObject();
        Engine::Component* filter = AddEffectFilter(*on, *operation);
        if (!filter) {
            LogOutService::Instance().LogInfo("没有这个相机特效：" + NameOf(effect),
                                              Engine::LogType::Warning);
            return;
        }
        // Recorded before the animations below, which find the filter through OpenFilter. The
        // sound starts only along with a new filter, so opening an effect twice does not double
        // it.
        effectCompDic[effect] = filter;
        StartEffectSound(effect);
    }
    if (effect == ECameraEffect::Blur_movie) AnimateMovieBlur(*operation);
    if (effect == ECameraEffect::EyeEffect) AnimateEye(*operation);
}

// Runs step every period seconds until it returns false. Stopping the old timer first leaves an
// effect with at most one animation. A step may itself call CloseEffect, which removes the entry;
// the StopAnimation after it then finds nothing and returns.
void SceneCameraMgr::Animate(ECameraEffect effect, float period, std::function<bool()> step) {
    StopAnimation(effect);
    // The manager stops its animations when it goes, so the timer never outlives it.
    effectAnimations[effect] = TimerService::Instance().RunLoop(period, [this, effect, step] {
        if (!step()) StopAnimation(effect);
    });
}

void SceneCameraMgr::StopAnimation(ECameraEffect effect) {
    const auto it = effectAnimations.find(effect);
    if (it == effectAnimations.end()) return;
    // The copy keeps the timer at hand after the erase has made the iterator invalid. The null
    // test below covers a timer service that has already gone.
    const std::shared_ptr<Timer> timer = it->second;
    effectAnimations.erase(it);
    if (TimerService* timers = TimerService::sInstance.Get()) timers->RemoveTimer(timer);
}

// From 0 to 1000 the radii are 0, 300, 600 and 900; the next count, 1200, ends the animation with
// 900 left in place. From 1000 to 0 they are 1000, 700, 400 and 100, and -200 closes the effect.
// Equal ends count as fading out.
void SceneCameraMgr::AnimateMovieBlur(CameraOperation& operation) {
    operation.fadeLeft = std::clamp(operation.fadeLeft, 0.0f, kMovieBlurMax);
    operation.fadeRight = std::clamp(operation.fadeRight, 0.0f, kMovieBlurMax);
    const float step = operation.fadeLeft < operation.fadeRight ? kMovieBlurStep : -kMovieBlurStep;
    const float end = operation.fadeRight;
    // The timer runs a copy of its call each time, so the count lives outside it.
    auto count = std::make_shared<float>(operation.fadeLeft);
    Animate(ECameraEffect::Blur_movie, kMovieBlurPeriod, [this, step, end, count] {
        auto* blur = dynamic_cast<Engine::MovieBlurFilter*>(OpenFilter(ECameraEffect::Blur_movie));
        if (!blur) return false;
        if (step > 0 ? *count > end : *count < end) {
            // A blur fading out closes with its last step.
            if (step < 0) CloseEffect(ECameraEffect::Blur_movie);
            return false;
        }
        blur->radius = *count;
        *count += step;
        return true;
    });
}

void SceneCameraMgr::AnimateEye(const CameraOperation& operation) {
    auto* eye = dynamic_cast<Engine::EyeFilter*>(OpenFilter(ECameraEffect::EyeEffect));
    if (!eye) return;
    // Opening starts shut and ends with the effect closed; shutting ends a step below 0, left in place.
    const bool opening = operation.fadeType == EFadeType::淡出;
    const float step = opening ? kEyeStep : -kEyeStep;
    // Opening goes through 0.2, 0.4, 0.6 and 0.8 and closes on 1.0; shutting goes down from 0.8 in
    // equal steps and stops at about -0.2. Either way that is five steps of 0.05 s, a quarter of a
    // second.
    eye->size = opening ? 0 : kEyeOpen;
    auto count = std::make_shared<float>(eye->size);
    Animate(ECameraEffect::EyeEffect, kEyePeriod, [this, step, count] {
        auto* eye = dynamic_cast<Engine::EyeFilter*>(OpenFilter(ECameraEffect::EyeEffect));
        if (!eye) return false;
        *count += step;
        eye->size = *count;
        if (step > 0 && *count > kEyeOpen) {
            CloseEffect(ECameraEffect::EyeEffect);
            return false;
        }
        return step > 0 || *count >= 0;
    });
}

// Ties an effect to the member holding its sound, for both starting and closing. A further effect
// with a sound needs a case here and one in StartEffectSound, where whatever is not Tv_chromatical
// gets the noise sound.
Engine::Ref<Engine::AudioSource>* SceneCameraMgr::EffectSound(ECameraEffect effect) {
    if (effect == ECameraEffect::Tv_chromatical) return &chromiticalSound;
    if (effect == ECameraEffect::Noise_TV) return &noiseSound;
    return nullptr;
}

void SceneCameraMgr::StartEffectSound(ECameraEffect effect) {
    Engine::Ref<Engine::AudioSource>* field = EffectSound(effect);
    if (!field || !AudioSystem::haveInstance()) return;
    const uint32_t sound = effect == ECameraEffect::Tv_chromatical ? kChromaticSound : kNoiseSound;
    // A negative duration keeps it looping until the effect closes.
    *field = AudioSystem::Get().PlayClipByVolumePercent(sound, 1, true, EAudioType::音效, -1);
}

// Returns early when the effect has no live filter, so the last step of an animation and a direct
// call can both ask for it. All operations recorded for the effect leave the list together,
// however often it was opened.
void SceneCameraMgr::CloseEffect(ECameraEffect effect) {
    Engine::Component* filter = OpenFilter(effect);
    if (!filter) return;
    LogOutService::Instance().LogInfo("关闭相机特效：" + NameOf(effect), Engine::LogType::Log);
    StopAnimation(effect);
    Engine::World& world = Engine::Runtime::Get().GetWorld();
    world.Destroy(*filter);
    effectCompDic.erase(effect);
    std::erase_if(currentOperationList, [effect](const auto& op) { return op->cameraEffect == effect; });
    Engine::Ref<Engine::AudioSource>* field = EffectSound(effect);
    if (Engine::AudioSource* source = field ? field->Get() : nullptr) {
        // Silent at once, not only when the object goes at the end of the frame.
        source->Stop();
        world.Destroy(source->GetSceneObject());
    }
    if (field) *field = nullptr;
}

void SceneCameraMgr::CloseAllEffect() {
    while (!effectAnimations.empty()) StopAnimation(effectAnimations.begin()->first);
    Engine::World& world = Engine::Runtime::Get().GetWorld();
    for (const auto& open : effectCompDic)
        if (Engine::Component* filter = open.second.Get()) world.Destroy(*filter);
    effectCompDic.clear();
    currentOperationList.clear();
}

Engine::Component* SceneCameraMgr::OpenFilter(ECameraEffect effect) const {
    const auto it = effectCompDic.find(effect);
    return it != effectCompDic.end() ? it->second.Get() : nullptr;
}

// A missing scene proxy or save counts as not seductive. Weather and map id are read at the time
// of the call, so a change of either shows only after the next one.
void SceneCameraMgr::UpdateWeather() {
    const bool seductive = sceneProxy && sceneProxy->saveData && sceneProxy->saveData->seductiveCamera;
    grading = CameraGrading::For(MapMgr::weatherCur, MapMgr::nowMapId, seductive);
    SetSaturation(grading.brightness, grading.saturation, grading.contrast);
    SetBlueMoon(grading.blueMoon);
}

void SceneCameraMgr::SetSaturation(float brightness, float saturation, float contrast) {
    Engine::ColorGradingFilter* filter = saturationFilter.Get();
    if (!filter) return;
    filter->brightness = brightness;
    filter->saturation = saturation;
    filter->contrast = contrast;
}

// Switching off disables the tint and keeps the component for the next time; where there is none,
// none is added. Switching on sets preset and fade again, whatever they were.
void SceneCameraMgr::SetBlueMoon(bool on) {
    if (!roleCamera) return;
    Engine::SceneObject& camera = roleCamera->GetSceneObject();
    if (!on) {
        if (auto* tint = camera.GetComponent<Engine::ColorAdjustFilter>()) tint->SetEnabled(false);
        return;
    }
    auto& tint = camera.GetOrAddComponent<Engine::ColorAdjustFilter>();
    tint.SetEnabled(true);
    tint.preset = Engine::ColorAdjustPreset::BlueMoon;
    tint.fade = kBlueMoonFade;
}

}  // namespace Zeph
