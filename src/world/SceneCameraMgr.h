#pragma once
// The scene camera's sub-manager of the story hub: moves the camera rig for the story's camera steps,
// follows a character, keeps the rig inside what the current map allows, grades the picture by weather
// and switches the full-screen effects movies ask for. The role camera draws nothing of its own: it sits
// just above the view, so its filters work on the picture the view drew, under the UI. The addition
// camera is the one the outline of focused things draws its silhouettes with.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Camera.h"
#include "engine/render/ColorGradingFilter.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "story/SubMgr.h"
#include "world/WorldEnums.h"
#include "world/camera/CameraGrading.h"
#include "world/camera/CameraLimits.h"

namespace Zeph {

class CameraOperation;
class Character;
class Timer;

enum class MoveType : int32_t {
    None = 0,
    MoveDistance = 1,
    MoveV3Speed = 2,
    MoveTarget = 3,
    Bind = 4,
};

class SceneCameraMgr : public SubMgr {
public:
    ~SceneCameraMgr() override;
    // The rig is the scene's "AllCamera" with its child "Camera" (the view) and that one's "RoleCamera"
    // (where the effects go); a scene without one gets one built. The view's "AdditionalCamera" is found,
    // not built: it belongs to the outline, and one of its own would draw the picture twice.
    void OnCreated() override;
    void OnFirstFrame() override;
    // The running move or the follow advances by one frame.
    void OnAfterFrame() override;
    // The running timed move stops where it is.
    void Arrive();

    // At once, within the limits.
    void MoveByTarget(Engine::Vector3 position);
    // At the velocity (units per second) for the time.
    void MoveBySpeed(Engine::Vector3 velocity, float time);
    // By the offset along an eased path over the time; at once when the time is 0 or less.
    void MoveByDistance(Engine::Vector3 offset, float time);
    // Follows the character of that id on the map; moveAtOnce first takes its camera x.
    void SetBind(int32_t characterId, bool moveAtOnce);
    void SetUnBind();
    // limit clamps x into the limits and raises z to the minimum depth.
    void SetCameraPos(float x, float y, float z, bool limit);
    // The point held inside the limits as SetCameraPos holds the rig.
    Engine::Vector3 LimitPosition(Engine::Vector3 position) const;
    // From the current map's walk range, the view's width and the rig's depth; open without a map.
    void SetLimit();
    // In front of the camera and inside its viewport.
    bool IsInView(Engine::Vector3 world) const;
    // Keeps the operation among the open effects' operations (also when its effect is open already)
    // and switches the effect on with the operation's settings.
    void OpenEffect(std::shared_ptr<CameraOperation> operation);
    // Switches the effect off with its sound and forgets its operations; nothing when it is not open.
    void CloseEffect(ECameraEffect effect);
    // Every open filter goes and every open operation is forgotten; the looping sounds are left as they are.
    void CloseAllEffect();
    // The grading of the current weather and map, or the save's seductive tint, onto saturationFilter.
    void UpdateWeather();
    void SetSaturation(float brightness, float saturation, float contrast);
    // On: the role camera's colour-adjust filter, enabled, in its blue-moon preset at fade 0.6; off: that
    // filter disabled.
    void SetBlueMoon(bool on);

    // The open effect's filter component, or null.
    Engine::Component* OpenFilter(ECameraEffect effect) const;

    Engine::Ref<Engine::Transform> rootCamTrans;
    Engine::Ref<Engine::Camera> rootCamera;
    Engine::Ref<Engine::Transform> roleCamera;
    Engine::Ref<Engine::Camera> additionCamera;
    Engine::Ref<Character> following;
    MoveType moveType = MoveType::None;
    std::vector<std::shared_ptr<CameraOperation>> currentOperationList;
    CameraGrading grading;
    Engine::Ref<Engine::ColorGradingFilter> saturationFilter;
    // The looping sounds of the two television effects while they are open.
    Engine::Ref<Engine::AudioSource> noiseSound;
    Engine::Ref<Engine::AudioSource> chromiticalSound;
    CameraLimits limits;
    // The depth kept while following.
    float cameraPosZ = 0;

private:
    void FindOrBuildRig();
    Engine::Vector3 RigPosition() const;
    void PlaceRig(Engine::Vector3 position);
    void StepDistance(float deltaTime);
    void StepSpeed(float deltaTime);
    void StepFollow(float deltaTime);
    void StartEffectSound(ECameraEffect effect);
    // The field that holds the effect's looping sound; null for an effect without one.
    Engine::Ref<Engine::AudioSource>* EffectSound(ECameraEffect effect);
    void AnimateMovieBlur(CameraOperation& operation);
    void AnimateEye(const CameraOperation& operation);
    // One running animation per effect: a new one replaces it.
    // `step` runs every period until it answers false.
    void Animate(ECameraEffect effect, float period, std::function<bool()> step);
    void StopAnimation(ECameraEffect effect);

    Engine::Vector3 startPos;
    Engine::Vector3 targetPos;
    Engine::Vector3 moveVect3;
    float costTime = 0;
    float nowTime = 0;
    bool arrive = true;
    std::map<ECameraEffect, Engine::Ref<Engine::Component>> effectCompDic;
    std::map<ECameraEffect, std::shared_ptr<Timer>> effectAnimations;
};

}  // namespace Zeph
