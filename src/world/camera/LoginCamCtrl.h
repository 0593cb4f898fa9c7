#pragma once
// A camera that visits watch points: it moves to one in half a second, then plays the point's camera
// path, then holds.

#include <cstdint>
#include <memory>

#include "core/util/Counter.h"
#include "world/camera/CamAnimPlay.h"
#include "world/camera/CameraCtrl.h"

namespace Kestrel {

struct WatchParam {
    std::shared_ptr<CamAnimPlay> CamAnim;  // may be none
    Engine::Vector3 CamDir;
    Engine::Vector3 CamPos;
};

class LoginCamCtrl final : public CameraCtrl {
public:
    enum class WATCH_STATE : int32_t { FIXED = 0, CHANGE_POS = 1, PLAY_ANIM = 2 };

    LoginCamCtrl() : CameraCtrl(CTRL_TYPE::LOGIN) { mWatchCnt.period = 500; }

    // Ends the current watch first; none leaves that one current, held.
    void StartWatch(std::shared_ptr<WatchParam> param);
    void FixPosDir(const Engine::Vector3& position, const Engine::Vector3& direction);
    // Holds and stops the watch's path; the watch stays current.
    void EndCurWatch();
    void Tick(uint32_t ms) override;

    const WatchParam* CurWatch() const { return mCurWatch.get(); }
    WATCH_STATE WatchState() const { return mWatchState; }

private:
    Counter mWatchCnt;  // the half second of moving to a watch point
    std::shared_ptr<WatchParam> mCurWatch;
    WATCH_STATE mWatchState = WATCH_STATE::FIXED;
};

}  // namespace Kestrel
