#pragma once
// The framework's camera object of the optional 3D camera layer: a rig of a root "MainCamera", which the
// camera controllers move, and under it "camera", which carries the engine camera that draws. It keeps
// the near plane's half sizes for the obstruction test and an anchor for camera paths played relative
// to an object.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "entity/ComponentOperation.h"

namespace Kestrel {

class CameraShakeComponent;
class CameraSmoothComponent;

class KSCamera final : public ComponentOperation {
public:
    static constexpr int32_t CLIP_NONE = 0;
    static constexpr int32_t CLIP_LEFT = 1;
    static constexpr int32_t CLIP_RIGHT = 2;
    static constexpr int32_t CLIP_TOP = 4;
    static constexpr int32_t CLIP_BOTTOM = 8;
    static constexpr int32_t CLIP_FAR = 16;
    static constexpr int32_t CLIP_NEAR = 32;

    KSCamera();
    ~KSCamera() override;

    Engine::Camera* Camera() const { return mCamera.Get(); }
    // Adopts a camera placed in a scene: the held one's object goes, and the new one sits under the rig
    // root with no offset.
    void SetCamera(Engine::Camera* camera);
    Engine::SceneObject* CameraMain() const { return mMainObj.Get(); }

    // The lens; these need the engine camera.
    float Near() const;
    void SetNear(float distance);
    float Far() const;
    void SetFar(float distance);
    float Fov() const;
    void SetFov(float degrees);

    Engine::Vector3 MainPosition() const;
    void SetMainPosition(const Engine::Vector3& position);
    // Zero, and nothing set, without an engine camera.
    Engine::Vector3 Position() const;
    void SetPosition(const Engine::Vector3& position);
    CameraShakeComponent* ShakeComp() const { return _ShakeComp; }
    void Enabled(bool isEnable);

    Engine::Vector3 WorldToViewportPoint(const Engine::Vector3& point) const;
    int32_t ClipWorldPos(const Engine::Vector3& pos) const;
    bool IsPosVisible(const Engine::Vector3& pos) const { return ClipWorldPos(pos) == CLIP_NONE; }
    bool IsPosZVisible(const Engine::Vector3& pos) const;
    void LookAt(const Engine::Vector3& pos, const Engine::Vector3& up);

    // "cam_anim_relative_obj", made on first use and kept across scene loads.
    Engine::SceneObject* GetEntityRelativeObj();
    void createSmoothComponent();
    // Only switches the shake component on or off: a shake moves nothing on screen.
    void CameraShake(uint32_t time, const Engine::Vector3& oneside, const Engine::Vector3& weakvalue,
                     bool loop, bool bshake);
    // The near plane's half sizes, from the engine's main camera.
    void SetCollisionPara();
    // Draws nothing more, then goes.
    void Leave();
    void OnDestroy() override;
    void Destroy();

    float halfFieldOfView = 0.0f;
    float planeAspect = 0.0f;
    float halfPlaneHeight = 0.0f;
    float halfPlaneWidth = 0.0f;

private:
    void CreateMainCamera();

    CameraShakeComponent* _ShakeComp = nullptr;
    CameraSmoothComponent* _smoothComp = nullptr;
    Engine::Ref<Engine::Camera> mCamera;
    Engine::Ref<Engine::SceneObject> mEntityRelativeObj;
    Engine::Ref<Engine::SceneObject> mMainObj;
};

}  // namespace Kestrel
