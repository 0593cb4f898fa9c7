/*
 * Plays queued camera paths one at a time. PlayCamAnimation only fills the queue; Tick starts the
 * front path, copies its pose into the controller while it plays and drops it once it has stopped.
 * Without the hub's rig root Tick does nothing.
 */
#include "world/camera/AnimCamCtrl.h"

#include "engine/scene/Transform.h"
#include "world/camera/CamCtrlSystem.h"

namespace Kestrel {

namespace {

Engine::SceneObject* RigRoot() {
    KSCamera* camera = CamCtrlSystem::Get().GetCamera();
    return camera ? camera->CameraMain() : nullptr;
}

}  // namespace

void AnimCamCtrl::PlayCamAnimation(const std::vector<std::string>* lstAni, KSObject* obj, bool reset,
                                   bool showcover, bool hideelse) {
    if (!lstAni || lstAni->empty()) return;
    if (reset) Reset();
    for (const std::string& path : *lstAni) {
        auto play = std::make_unique<CamAnimPlay>();
        play->AnimPathName = path;
        play->RelativeObject = obj;
        play->ShowCoverDlg = showcover;
        play->HideElsePlayer = hideelse;
        mQueAnimation.push_back(std::move(play));
    }
    // The tick that starts a path reads no pose from it, so the controller holds the rig's present
    // pose until then.
    if (Engine::SceneObject* root = RigRoot()) {
        SetPos(root->GetTransform().Position());
        SetDir(root->GetTransform().Forward());
    }
}

bool AnimCamCtrl::Reset() {
    CameraCtrl::Reset();
    mQueAnimation.clear();
    if (mCurCameraAni) {
        // StopAnim must come before Reset, which clears the path name StopAnim needs.
        mCurCameraAni->StopAnim();
        mCurCameraAni->Reset();
        mCurCameraAni.reset();
    }
    return true;
}

void AnimCamCtrl::StopCurAnim() {
    if (mCurCameraAni) mCurCameraAni->StopAnim();
}

void AnimCamCtrl::Tick(uint32_t) {
    if (!RigRoot()) return;
    if (mCurCameraAni) {
        if (mCurCameraAni->IsAnimPlaying()) {
            // Seeded with the present pose, because GetCamPosDir leaves both values alone when it
            // has none to give.
            Engine::Vector3 position = Pos;
            Engine::Vector3 direction = Dir();
            mCurCameraAni->GetCamPosDir(position, direction);
            SetPos(position);
            SetDir(direction);
            return;
        }
        // Falls through, so the next queued path starts in this same tick.
        mCurCameraAni.reset();
    }
    if (!mQueAnimation.empty()) {
        mCurCameraAni = std::move(mQueAnimation.front());
        mQueAnimation.pop_front();
        // Its pose is read from the next tick on.
        mCurCameraAni->PlayAnim(false);
    }
}

}  // namespace Kestrel
