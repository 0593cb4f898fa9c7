#pragma once
// The camera of camera paths: plays a queue of them, one after another, taking the pose from each while
// it plays. Once the queue runs dry the hub hands over to the game camera.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "world/camera/CamAnimPlay.h"
#include "world/camera/CameraCtrl.h"

namespace Kestrel {

class AnimCamCtrl final : public CameraCtrl {
public:
    AnimCamCtrl() : CameraCtrl(CTRL_TYPE::ANIM) {}

    // Queues the paths after what is queued (after dropping everything when reset), starting from the
    // camera's present pose. The caller then makes this controller current without the reset flag.
    void PlayCamAnimation(const std::vector<std::string>* lstAni, KSObject* obj, bool reset, bool showcover,
                          bool hideelse);
    bool Reset() override;
    // The stopped path stays current until the next tick sees it stopped.
    void StopCurAnim();
    bool CheckEndCamAni() const { return !mCurCameraAni; }
    bool HideElsePlayer() const { return mCurCameraAni && mCurCameraAni->HideElsePlayer; }
    void Tick(uint32_t ms) override;

    const CamAnimPlay* Current() const { return mCurCameraAni.get(); }
    size_t Queued() const { return mQueAnimation.size(); }

private:
    std::unique_ptr<CamAnimPlay> mCurCameraAni;
    std::deque<std::unique_ptr<CamAnimPlay>> mQueAnimation;
};

}  // namespace Kestrel
