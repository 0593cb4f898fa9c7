/*
 * Runs one camera controller at a time and copies its pose onto the camera rig. update converts
 * the frame time for Tick, SetCurCamCtrl changes the controller along with its leave step, and
 * ProcessMessage passes rotation to the current controller and the other messages to fixed ones.
 * The hub owns the controllers for its whole life, so mCurCamCtrl is a plain pointer to one of
 * them or null.
 */
#include "world/camera/CamCtrlSystem.h"

#include "core/util/MathUtil.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "world/camera/CamCommands.h"
#include "world/camera/KSMsgType.h"

namespace Kestrel {

CamCtrlSystem::CamCtrlSystem()
    : mCamera(std::make_unique<KSCamera>()),
      mAnimCamCtrl(std::make_unique<AnimCamCtrl>()),
      mFreeCamCtrl(std::make_unique<FreeCamCtrl>()),
      mGameCamCtrl(std::make_unique<GameCamCtrl>()),
      mHomeCamCtrl(std::make_unique<HomeCamCtrl>()),
      mLoginCamCtrl(std::make_unique<LoginCamCtrl>()),
      mLockViewAngleCamera(std::make_unique<LockViewAngleCamera>()),
      mFixedPositionCamCtrl(std::make_unique<FixedPositionCamCtrl>()) {
    if (Engine::SceneObject* root = mCamera->CameraMain()) mMainCamTrans = &root->GetTransform();
    // Clears the two layers' bits in a static mask, so they stay cleared after this hub is gone.
    // If the layers were bits 3 and 5, the mask would go from -1 to -41.
    if (Engine::Runtime* runtime = Engine::Runtime::TryGet())
        layerMask &= ~runtime->GetWorld().GetPhysics().GetLayers().GetMask({"Player", "UI"});
}

CamCtrlSystem::~CamCtrlSystem() = default;

void CamCtrlSystem::init() {
    mCamera->Enabled(false);
    RegisterCamCommands();
}

void CamCtrlSystem::shutdown() {
    RemoveCamCommands();
}

void CamCtrlSystem::update(float deltaTime) {
    // The cast cuts off the fraction and does not carry it over: 0.0167 seconds becomes 16
    // milliseconds, and a frame under one millisecond becomes 0.
    Tick(static_cast<uint32_t>(deltaTime * 1000.0f));
}

CameraCtrl* CamCtrlSystem::Owned(CameraCtrl::CTRL_TYPE type) const {
    using T = CameraCtrl::CTRL_TYPE;
    switch (type) {
        case T::LOGIN:
            return mLoginCamCtrl.get();
        case T::GAME:
            return mGameCamCtrl.get();
        case T::ANIM:
            return mAnimCamCtrl.get();
        case T::FREE:
            return mFreeCamCtrl.get();
        case T::HOME:
            return mHomeCamCtrl.get();
        case T::LOCK:
            return mLockViewAngleCamera.get();
        case T::FIXED:
            return mFixedPositionCamCtrl.get();
        case T::INVALID:
            break;
    }
    return nullptr;
}

void CamCtrlSystem::SetCurCamCtrl(CameraCtrl::CTRL_TYPE type, bool reset) {
    if (type == CameraCtrl::CTRL_TYPE::INVALID) {
        // From here on Tick leaves the rig's pose as it stands but still ticks the camera.
        mCurCamCtrl = nullptr;
        return;
    }
    CameraCtrl* selected = Owned(type);
    // Leave steps run only on a real change, and before mCurCamCtrl is overwritten, since they
    // depend on which controller was current.
    if (selected != mCurCamCtrl) {
        if (mCurCamCtrl == mLoginCamCtrl.get())
            mLoginCamCtrl->EndCurWatch();
        else if (AnimIsCurrent())
            mAnimCamCtrl->Reset();
        mCurCamCtrl = selected;
    }
    // Runs even when the kind is unchanged. For ANIM it would also clear paths that were just
    // queued.
    if (reset && mCurCamCtrl) mCurCamCtrl->Reset();
}

bool CamCtrlSystem::Tick(uint32_t ms) {
    if (mCurCamCtrl) {
        mCurCamCtrl->Tick(ms);
        ApplyCamTrans(mCurCamCtrl->Pos, mCurCamCtrl->Dir());
    }
    // Checked after the controller's tick, which starts a waiting path, so a freshly filled queue
    // is not taken for a finished one. When the paths have ended, the last pose is still applied
    // this tick and the game controller takes over on the next.
    if (AnimIsCurrent() && mAnimCamCtrl->CheckEndCamAni()) SetCurCamCtrl(CameraCtrl::CTRL_TYPE::GAME, false);
    mCamera->Tick(ms);
    return true;
}

AnimCamCtrl* CamCtrlSystem::GetCurCtrlAsAnim() const {
    return AnimIsCurrent() ? mAnimCamCtrl.get() : nullptr;
}
FreeCamCtrl* CamCtrlSystem::GetCurCtrlAsFree() const {
    return mCurCamCtrl == mFreeCamCtrl.get() ? mFreeCamCtrl.get() : nullptr;
}
HomeCamCtrl* CamCtrlSystem::GetCurCtrlAsHome() const {
    return mCurCamCtrl == mHomeCamCtrl.get() ? mHomeCamCtrl.get() : nullptr;
}

void CamCtrlSystem::Enabled(bool enable) {
    mCamera->Enabled(enable);
}

void CamCtrlSystem::ApplyCamTrans(const Engine::Vector3& position, const Engine::Vector3& forward) {
    Engine::Transform* t = mMainCamTrans.Get();
    if (!t) return;
    t->SetPosition(position);
    t->SetRotation(Engine::Quaternion::LookRotation(forward));
}

void CamCtrlSystem::setCamPara(const CameraParameter& para) {
    if (mCurCamCtrl) mCurCamCtrl->setCamPara(para);
}

void CamCtrlSystem::cut() {
    if (mCurCamCtrl) mCurCamCtrl->Cut();
    // Ticks at once with 33 milliseconds, so the rig takes the controller's pose without waiting
    // for the next update.
    Tick(33);
}

void CamCtrlSystem::StopCamAnimation() {
    // The animation controller stays current with nothing to play; the next Tick sees that and
    // switches to the game controller.
    if (AnimIsCurrent()) mAnimCamCtrl->Reset();
}

void CamCtrlSystem::OnJumpToInstance() {
    if (AnimIsCurrent()) mAnimCamCtrl->Reset();
    SetCurCamCtrl(CameraCtrl::CTRL_TYPE::GAME, true);
    Enabled(true);
}

void CamCtrlSystem::SwichTarget() {
    if (AnimIsCurrent()) mAnimCamCtrl->Reset();
    SetCurCamCtrl(CameraCtrl::CTRL_TYPE::GAME, false);
    // Resets the game controller even if it was already current, so the new target does not
    // inherit its earlier state.
    mGameCamCtrl->Reset();
    Enabled(true);
}

bool CamCtrlSystem::ProcessMessage(const KSMsg& msg) {
    switch (msg.id) {
        case KSMsgType::MSG_CAM_ROTATE:
            OnMsgRotate(msg);
            break;
        case KSMsgType::MSG_CAM_ZOOMING:
            OnMsgZooming(msg);
            break;
        case KSMsgType::MSG_CAM_QUICKRECOVER:
            OnMsgQuickRecover(msg);
            break;
        case KSMsgType::MSG_CAM_PUSH:
            OnMsgCamerePush(msg);
            break;
        case KSMsgType::MSG_CAM_HOME_MOVE:
            OnMsgCamereHomeMove(msg);
            break;
        default:
            break;
    }
    return true;
}

void CamCtrlSystem::OnMsgRotate(const KSMsg& msg) {
    if (mCurCamCtrl) mCurCamCtrl->OnCamRotate(msg);
}
void CamCtrlSystem::OnMsgZooming(const KSMsg& msg) {
    // Goes to the game controller even while another one is current, unlike rotation.
    mGameCamCtrl->OnCamZooming(msg);
}
void CamCtrlSystem::OnMsgQuickRecover(const KSMsg& msg) {
    // Any non-zero parameter counts as true.
    mGameCamCtrl->OnQuickRecover(msg.param1 != 0, msg.param2 != 0);
}
void CamCtrlSystem::OnMsgCamerePush(const KSMsg& msg) {
    mFreeCamCtrl->OnCameraPush(msg);
}
void CamCtrlSystem::OnMsgCamereHomeMove(const KSMsg& msg) {
    mHomeCamCtrl->OnCameraPush(msg);
}

}  // namespace Kestrel
