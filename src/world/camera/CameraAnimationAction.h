#pragma once
// A timed action that holds camera path settings: it queues path names and keeps a pose, but plays
// nothing itself.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/camera/ActionBase.h"

namespace Kestrel {

class CameraAnimationAction : public ActionBase {
public:
    // A missing list queues nothing.
    void PlayCamAnimation(const std::vector<std::string>* names);
    void PlayCamAnimation(const std::string& name) { mQueAnimation.push_back(name); }
    bool CheckEndCamAni() const { return mCurCameraAni.empty(); }
    // Onto the main camera's transform, when one is set.
    void ApplyCamTrans(const Engine::Vector3& position, const Engine::Vector3& direction);
    virtual void SetPos(const Engine::Vector3& position) { Pos = position; }
    virtual void SetDir(const Engine::Quaternion& rotation) { _quaternion = rotation; }
    Engine::Vector3 Dir() const { return _quaternion * Engine::Vector3::Forward(); }
    // Degrees between the relative object's forward and world forward; 0 without one.
    static float GetAngle();
    static void OnSetGameobj(Engine::SceneObject* obj) { RelativeP = obj; }
    bool Reset() { return true; }

    const std::deque<std::string>& Queue() const { return mQueAnimation; }

    std::string _AnimName;
    Engine::Ref<Engine::Transform> _mainCamTrans;
    Engine::Vector3 _oldpos;
    Engine::Quaternion _oldRot;
    Engine::Quaternion _quaternion;
    Engine::Ref<Engine::SceneObject> _RelativeObj;
    float _RelativeRot = 0.0f;
    inline static std::function<void(Engine::SceneObject*)> HeroObj = &CameraAnimationAction::OnSetGameobj;
    std::string mCurCameraAni;
    inline static Engine::Ref<Engine::SceneObject> RelativeP;
    Engine::Vector3 Pos;
    bool RotWithM = false;

private:
    std::deque<std::string> mQueAnimation;
};

}  // namespace Kestrel
