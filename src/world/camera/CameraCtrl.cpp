/*
 * Advances a camera pose through two independent timed moves, one turning it and one carrying it,
 * each with its own counter, start and end. The timed setters only record the ends and rearm a
 * counter; Tick then interpolates from the recorded start and takes the exact end once the counter
 * reports completion. A pose set directly doesn't stop a move under way, so the next Tick
 * overwrites it.
 */
#include "world/camera/CameraCtrl.h"

#include <algorithm>
#include <cmath>

#include "core/util/ZephHelper.h"

namespace Kestrel {

void CameraCtrl::SetDestDir(const Engine::Vector3& direction, uint32_t time) {
    SetDestDir(direction, Engine::Vector3::Up(), time);
}

void CameraCtrl::SetDestDir(const Engine::Vector3& direction, const Engine::Vector3& up, uint32_t time) {
    mCntRotate.period = time;
    mCntRotate.Reset(false);
    // The start is the current orientation, so a destination given in mid-turn carries on from
    // wherever the turn has got to.
    mQuatStart = mQuaternion;
    mQuatEnd = Engine::Quaternion::LookRotation(direction, up);
    mRotate = true;
}

void CameraCtrl::SetDestPos(const Engine::Vector3& position, uint32_t time) {
    mCntTrans.period = time;
    mCntTrans.Reset(false);
    mPosStart = Pos;
    mPosEnd = position;
    mTrans = true;
}

void CameraCtrl::SetDir(const Engine::Vector3& direction) {
    SetDir(direction, Engine::Vector3::Up());
}

void CameraCtrl::SetDir(const Engine::Vector3& direction, const Engine::Vector3& up) {
    mQuaternion = Engine::Quaternion::LookRotation(direction, up);
}

void CameraCtrl::Tick(uint32_t ms) {
    // Both counters run whether or not a move is under way.
    const bool rotated = mCntRotate.IncCounter(ms);
    if (mRotate) {
        if (rotated) {
            mQuaternion = mQuatEnd;
            mRotate = false;
        } else {
            const float t = static_cast<float>(mCntRotate.counter) / static_cast<float>(mCntRotate.period);
            mQuaternion = Engine::Quaternion::Lerp(mQuatStart, mQuatEnd, t);
        }
    }
    const bool moved = mCntTrans.IncCounter(ms);
    if (mTrans) {
        if (moved) {
            Pos = mPosEnd;
            mTrans = false;
        } else {
            // Capped at 1, so a counter beyond its period can't carry the position past its end.
            const float t =
                std::min(static_cast<float>(mCntTrans.counter) / static_cast<float>(mCntTrans.period), 1.0f);
            Pos = mPosStart + (mPosEnd - mPosStart) * t;
        }
    }
}

void CameraCtrl::Apply() {
    SetPos(Pos);
    // Only the forward vector is passed on and the orientation is rebuilt with world up, so a roll
    // given through another up vector is lost here.
    SetDir(Dir());
}

float& CameraCtrl::ClipPitchDegree(float& pitch) {
    // Changes the caller's variable as well: -120 becomes -89 and 75 becomes 60.
    pitch = std::clamp(pitch, -89.0f, 60.0f);
    return pitch;
}

float CameraCtrl::ClipYawDegree(float yaw) {
    // By remainders rather than by repeated steps of 360, so that a huge or infinite angle cannot hang
    // the frame; finite angles come out as stepping would give them.
    if (yaw < 0.0f) {
        // fmod keeps the sign of the angle, so -450 gives -90, and one turn added makes 270.
        yaw = std::fmod(yaw, 360.0f);
        if (yaw < 0.0f) yaw += 360.0f;
    } else if (yaw > 360.0f) {
        yaw = std::fmod(yaw, 360.0f);
        // 720 leaves no remainder and becomes 360, where stepping down would have stopped; 725
        // gives 5.
        if (yaw == 0.0f) yaw = 360.0f;
    }
    return yaw;
}

float CameraCtrl::GetDegreePixcelRatioWidth() {
    // On a screen 1920 pixels wide this is 0.1875 degrees per pixel.
    return 360.0f / Zeph::ZephHelper::GetScreenSize().x;
}

float CameraCtrl::GetDegreePixcelRatioHeight() {
    return 180.0f / Zeph::ZephHelper::GetScreenSize().y;
}

}  // namespace Kestrel
