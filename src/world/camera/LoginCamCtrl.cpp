/*
 * Runs the camera through watch points as a small state machine: StartWatch begins the move, and
 * Tick then advances from CHANGE_POS to PLAY_ANIM to FIXED. EndCurWatch halts this at any stage.
 */
#include "world/camera/LoginCamCtrl.h"

namespace Kestrel {

void LoginCamCtrl::EndCurWatch() {
    if (!mCurWatch) return;
    mWatchState = WATCH_STATE::FIXED;
    if (mCurWatch->CamAnim) mCurWatch->CamAnim->StopAnim();
}

void LoginCamCtrl::StartWatch(std::shared_ptr<WatchParam> param) {
    // The old watch must end before mCurWatch is replaced, or its path would go on playing.
    EndCurWatch();
    if (!param) return;
    mCurWatch = std::move(param);
    // The counter's period of 500 matches the move times below, so the path starts when the move
    // is due to end.
    mWatchCnt.Reset(false);
    SetDestPos(mCurWatch->CamPos, 500);
    SetDestDir(mCurWatch->CamDir, 500);
    mWatchState = WATCH_STATE::CHANGE_POS;
}

void LoginCamCtrl::FixPosDir(const Engine::Vector3& position, const Engine::Vector3& direction) {
    EndCurWatch();
    SetDestPos(position, 100);
    SetDestDir(direction, 100);
    mWatchState = WATCH_STATE::FIXED;
}

void LoginCamCtrl::Tick(uint32_t ms) {
    CameraCtrl::Tick(ms);
    if (!mCurWatch) return;
    switch (mWatchState) {
        case WATCH_STATE::CHANGE_POS:
            if (mWatchCnt.IncCounter(ms)) {
                mWatchState = WATCH_STATE::PLAY_ANIM;
                if (mCurWatch->CamAnim) mCurWatch->CamAnim->PlayAnim(true);
            }
            break;
        case WATCH_STATE::PLAY_ANIM:
            if (mCurWatch->CamAnim && mCurWatch->CamAnim->IsAnimPlaying()) {
                // Seeded with the present pose, so a value that GetCamPosDir leaves alone keeps
                // the camera where it is.
                Engine::Vector3 position = Pos;
                Engine::Vector3 direction = Dir();
                mCurWatch->CamAnim->GetCamPosDir(position, direction);
                SetPos(position);
                SetDir(direction);
            } else {
                mWatchState = WATCH_STATE::FIXED;
            }
            break;
        case WATCH_STATE::FIXED:
            break;
    }
}

}  // namespace Kestrel
