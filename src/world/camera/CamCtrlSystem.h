#pragma once
// The hub of the framework's optional 3D camera layer: it owns the camera object and one controller of
// each kind, ticks the current controller and writes its pose onto the camera rig, turns the drag and
// zoom notifications into camera messages, and tells how far from a look point geometry stops the
// camera. The game's scenes drive their camera through the scene camera manager instead; only the
// camera tuning view creates this hub.

#include <cstdint>
#include <memory>

#include "core/loop/GameSubSystem.h"
#include "core/util/SingletonNewFirst.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "world/camera/AnimCamCtrl.h"
#include "world/camera/CameraCtrl.h"
#include "world/camera/FixedPositionCamCtrl.h"
#include "world/camera/FreeCamCtrl.h"
#include "world/camera/GameCamCtrl.h"
#include "world/camera/HomeCamCtrl.h"
#include "world/camera/ICamTarget.h"
#include "world/camera/KSCamera.h"
#include "world/camera/KSMsg.h"
#include "world/camera/LockViewAngleCamera.h"
#include "world/camera/LoginCamCtrl.h"

namespace Kestrel {

// The corners of the camera's near plane.
struct ClipPlaneVertexes {
    Engine::Vector3 UpperLeft;
    Engine::Vector3 UpperRight;
    Engine::Vector3 LowerLeft;
    Engine::Vector3 LowerRight;
};

class CamCtrlSystem final : public SingletonNewFirst<CamCtrlSystem>, public GameSubSystem {
public:
    static constexpr const char* CAM_ROTATE = "CAM_ROTATE";
    static constexpr const char* CAM_ZOOMING = "CAM_ZOOMING";
    static constexpr const char* CAM_ROTATE_END = "CAM_ROTATE_END";
    static constexpr const char* CAM_ROTATE_BEGIN = "CAM_ROTATE_BEGIN";

    // Layers the obstruction test looks at: all but "Player" and "UI" once a hub has been made.
    inline static int32_t layerMask = -1;

    CamCtrlSystem();
    ~CamCtrlSystem() override;

    // Switches the camera off and registers the four commands on the game's facade, when there is one.
    void init() override;
    void shutdown() override;
    // A tick of the frame time in whole milliseconds.
    void update(float deltaTime) override;

    bool Tick(uint32_t ms);
    // INVALID drops the current controller without its leave step; an unknown kind selects none.
    void SetCurCamCtrl(CameraCtrl::CTRL_TYPE type, bool reset);
    CameraCtrl* GetCurCameraCtrl() const { return mCurCamCtrl; }
    AnimCamCtrl* GetCurCtrlAsAnim() const;
    FreeCamCtrl* GetCurCtrlAsFree() const;
    HomeCamCtrl* GetCurCtrlAsHome() const;
    GameCamCtrl* GetGameCamCtrl() const { return mGameCamCtrl.get(); }
    LockViewAngleCamera* getLockViewAngleCamera() const { return mLockViewAngleCamera.get(); }
    LoginCamCtrl* GetLoginCamCtrl() const { return mLoginCamCtrl.get(); }
    AnimCamCtrl* GetAnimCamCtrl() const { return mAnimCamCtrl.get(); }
    KSCamera* GetCamera() const { return mCamera.get(); }
    Engine::Transform* GetMainCamTransform() const { return mMainCamTrans.Get(); }
    ICamTarget* GetCamTarget() const { return _camTarge; }
    // Not owned: the target outlives its use here or is replaced first.
    void setCamTarget(ICamTarget* target) { _camTarge = target; }
    void Enabled(bool enable);

    void ApplyCamTrans(const Engine::Vector3& position, const Engine::Vector3& forward);
    void setCamPara(const CameraParameter& para);
    void cut();
    void StopCamAnimation();
    void OnJumpToInstance();
    void SwichTarget();

    // Camera messages 300 to 304; any other id is ignored. Always true.
    bool ProcessMessage(const KSMsg& msg);
    void OnMsgRotate(const KSMsg& msg);
    void OnMsgZooming(const KSMsg& msg);
    void OnMsgQuickRecover(const KSMsg& msg);
    void OnMsgCamerePush(const KSMsg& msg);
    void OnMsgCamereHomeMove(const KSMsg& msg);

    // Through the engine's main camera; all zero without one.
    ClipPlaneVertexes GetClipPlaneAt(const Engine::Vector3& cameraPos) const;
    // The distance from the look point at which the camera must stop, or -1 when nothing is in the way.
    float CheckCameraClipPlane(const Engine::Vector3& lookPoint, const Engine::Vector3& cameraPos) const;

    // While the player drags to rotate the camera.
    bool IsDragging = false;

private:
    CameraCtrl* Owned(CameraCtrl::CTRL_TYPE type) const;
    bool AnimIsCurrent() const { return mCurCamCtrl && mCurCamCtrl == mAnimCamCtrl.get(); }

    CameraCtrl* mCurCamCtrl = nullptr;
    std::unique_ptr<KSCamera> mCamera;
    std::unique_ptr<AnimCamCtrl> mAnimCamCtrl;
    std::unique_ptr<FreeCamCtrl> mFreeCamCtrl;
    std::unique_ptr<GameCamCtrl> mGameCamCtrl;
    std::unique_ptr<HomeCamCtrl> mHomeCamCtrl;
    std::unique_ptr<LoginCamCtrl> mLoginCamCtrl;
    std::unique_ptr<LockViewAngleCamera> mLockViewAngleCamera;
    std::unique_ptr<FixedPositionCamCtrl> mFixedPositionCamCtrl;
    Engine::Ref<Engine::Transform> mMainCamTrans;
    ICamTarget* _camTarge = nullptr;
};

}  // namespace Kestrel
