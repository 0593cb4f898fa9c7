/*
 * Steers a follow camera in two stages: messages, recoveries and the target's movement set
 * destinations for pitch, yaw and distance, and Tick brings the current values towards them before
 * placing the camera. The bits of mAutoOrientMask decide which angles chase; a drag clears both
 * and a zoom the pitch bit, until the target moves with no drag under way. mIsQuickRecover keeps
 * Tick from recomputing the angle destinations, and mIsRecover does so for the pitch one. The
 * target comes from the camera hub, and without one Tick does nothing.
 */
#include "world/camera/GameCamCtrl.h"

#include <algorithm>
#include <cmath>

#include "core/util/MathUtil.h"
#include "world/camera/CamCtrlSystem.h"

namespace Kestrel {

namespace {

ICamTarget* Target() {
    return CamCtrlSystem::Get().GetCamTarget();
}

// Near nine million neighbouring floats lie 1 apart, so in effect only an exact match with the
// marker passes.
bool IsInvalidPos(const Engine::Vector3& p) {
    return (p - GameCamCtrl::INVALID_POS).SqrMagnitude() < 1e-10f;
}

}  // namespace

void GameCamCtrl::LockParam::Reset() {
    target = nullptr;
    pos = INVALID_POS;
    cnt.pause = true;
    cnt.counter = 0;
}

bool GameCamCtrl::LockParam::IsActive() const {
    if (!target && IsInvalidPos(pos)) return false;
    return !cnt.pause && !cnt.IsFull();
}

// Yields a point just for a lock on a fixed position; a lock on an object returns false and leaves
// point untouched.
bool GameCamCtrl::LockParam::GetLookPos(Engine::Vector3& point) const {
    if (!IsActive() || target || IsInvalidPos(pos)) return false;
    point = pos;
    return true;
}

void GameCamCtrl::Tick(uint32_t ms) {
    if (!Target()) return;
    // Order matters: destinations and mask are settled before the angles chase them, and the
    // offset comes last because it needs this frame's direction and look point.
    UpdateCameraCtrlInfo();
    UpdateAutoOrientFlag();
    UpdateCameraOrientation(ms);
    UpdateCameraLookAtPos();
    UpdateCameraOffset(ms);
}

void GameCamCtrl::UpdateCameraCtrlInfo() {
    mIsLockCamForFight = false;
    if (!mIsQuickRecover) SetCameraFollowDest();
}

void GameCamCtrl::UpdateAutoOrientFlag() {
    ICamTarget* target = Target();
    if (target && target->IsMoving() && !CamCtrlSystem::Get().IsDragging)
        mAutoOrientMask |= kAutoPitch | kAutoYaw;
    else
        mAutoOrientMask &= ~kAutoYaw;
}

float GameCamCtrl::GetMovePitchDest(float& distance) const {
    MathUtil::Clamp(distance, _minDistance, _maxDistance);
    // The ceiling rises with the distance but is at least 15 degrees: at 4 the ratio gives about
    // 7.1, so 15 holds, and at 7.25 it gives 0.5 * 45 = 22.5.
    const float ceiling =
        std::max(_maxMovePitchAngleLow,
                 (distance - _minDistance) / (_maxDistance - _minDistance) * _maxMovePitchAngleHigh);
    return std::clamp(mPitch, _minMovePitchAngle, ceiling);
}

void GameCamCtrl::SetCameraFollowDest() {
    ICamTarget* target = Target();
    if (!target || mIsLockCamForFight) return;
    if (!mIsRecover) mPitchDes = GetMovePitchDest(mDistanceCur);
    Engine::Vector3 d;
    if (!target->IsMoving() || CamCtrlSystem::Get().IsDragging) {
        d = target->GetDir();
    } else {
        // Movement while facing something is ignored, which leaves the previous yaw destination in
        // force.
        if (target->LockingFace()) return;
        d = target->GetPos() - target->GetLastPos();
        if (d.SqrMagnitude() < 1e-10f) d = target->GetDir();
    }
    // The angle carries no side, so x supplies the sign: 90 degrees off with a negative x becomes
    // -90. A zero direction gives yaw 0.
    float yaw = d.SqrMagnitude() > 0.0f ? Engine::Vector3::Angle(d, Engine::Vector3::Forward()) : 0.0f;
    if (d.x < 0.0f) yaw = -yaw;
    mYawDes = yaw;
}

// Gives the shorter way round: 350 becomes -10 and -190 becomes 170. Anything under 0.01 becomes
// exactly 0, which lets a chase whose speed fades with the difference come to an end.
float GameCamCtrl::ClipDegreeDiff(float x) {
    // By remainders, so that no angle can hang the frame; finite ones come out as stepping by 360 would.
    if (x > 180.0f) {
        x = std::fmod(x, 360.0f);
        if (x > 180.0f) x -= 360.0f;
    } else if (x < -180.0f) {
        x = std::fmod(x, 360.0f);
        if (x < -180.0f) x += 360.0f;
    }
    return std::fabs(x) < 0.01f ? 0.0f : x;
}

float& GameCamCtrl::ClipPitchDegree(float& pitch) {
    pitch = std::clamp(pitch, -70.0f, 60.0f);
    return pitch;
}

float GameCamCtrl::GetCamPitchSpeed(float difference) const {
    if (mIsQuickRecover) return mQuickRecoverSpeed;
    const float a = std::fabs(ClipDegreeDiff(difference));
    // Linear in the difference: 20 at 0, 55 at 90 and 90 at 180.
    return _camMinPitchSpeed + a / 180.0f * (_camMaxPitchSpeed - _camMinPitchSpeed);
}

float GameCamCtrl::GetCamYawSpeed(float difference) const {
    if (mIsQuickRecover) return mQuickRecoverSpeed;
    const float a = std::fabs(ClipDegreeDiff(difference));
    // A tent that peaks at 60 for a difference of 90 and falls to 0 at both ends; 45 gives 30.
    return _camMaxYawSpeed * (1.0f - std::fabs(a - 90.0f) / 90.0f);
}

void GameCamCtrl::UpdateCameraOrientation(uint32_t ms) {
    // At the default rotation speed of 0.001 this is the frame in seconds, so the speeds read as
    // degrees per second: 20 ms at 55 allows 1.1 degrees.
    const float s = mCameraRotationSpeed * static_cast<float>(ms);
    // The last step assigns the destination itself, so the exact comparisons below can succeed,
    // even when the two differed by a full turn.
    const auto chase = [](float& current, float destination, float diff, float step) {
        if (diff > step)
            current += step;
        else if (diff < -step)
            current -= step;
        else
            current = destination;
    };
    if (mAutoOrientMask & kAutoPitch) {
        const float diff = ClipDegreeDiff(mPitchDes - mPitch);
        chase(mPitch, mPitchDes, diff, s * GetCamPitchSpeed(diff));
    }
    if (mAutoOrientMask & kAutoYaw) {
        const float diff = ClipDegreeDiff(mYawDes - mYaw);
        chase(mYaw, mYawDes, diff, s * GetCamYawSpeed(diff));
    }
    if (mPitch == mPitchDes) {
        mIsRecover = false;
        if (mYaw == mYawDes) mIsQuickRecover = false;
    }
    // Without roll, and short of looking straight up or down, the Euler turn is the look rotation of its own
    // forward: no round trip through a direction. Beyond that the look rotation's flip over the top counts.
    const Engine::Quaternion turn = Engine::Quaternion::Euler(mPitch, mYaw, 0.0f);
    if (std::fabs(mPitch) < 89.0f)
        mQuaternion = turn;
    else
        SetDir(turn * Engine::Vector3::Forward());
}

void GameCamCtrl::UpdateCameraLookAtPos() {
    if (ICamTarget* target = Target()) mViewPos = target->GetPos() + Engine::Vector3{0.0f, _lookHeight, 0.0f};
}

void GameCamCtrl::UpdateCameraOffset(uint32_t ms) {
    MathUtil::Clamp(mDistanceDes, _minDistance, _maxDistance);
    float d = mDistanceDes;
    // While the yaw still turns the distance eases; once it has settled the distance jumps.
    if (std::fabs(mYaw - mYawDes) > 0.1f) {
        const float maxStep = static_cast<float>(ms) * 0.001f * mCamOffsetSpeed;
        d = mDistanceCur + std::clamp(mDistanceDes - mDistanceCur, -maxStep, maxStep);
    }
    mDistanceCur = d;
    const Engine::Vector3 dir = Dir();
    const Engine::Vector3 candidate = mViewPos - dir * d;
    const float hit = CamCtrlSystem::Get().CheckCameraClipPlane(mViewPos, candidate);
    if (hit == -1.0f) {
        SetPos(candidate);
    } else {
        // Only the current distance shrinks; mDistanceDes keeps the wanted one, so the camera can
        // go back out when the view clears.
        mDistanceCur = hit;
        SetPos(mViewPos - dir * hit);
    }
}

void GameCamCtrl::OnCamRotate(const KSMsg& msg) {
    if (!Target() || msg.param3 != 0) return;
    mIsLockCamForFight = mIsQuickRecover = mIsRecover = false;
    mAutoOrientMask = 0;
    const float dx = MathUtil::Fix16ToFloat(msg.param1);
    const float dy = MathUtil::Fix16ToFloat(msg.param2);
    mYaw = mYawDes = ClipYawDegree(mYaw + GetDegreePixcelRatioWidth() * dx);
    mPitch = mPitch - GetDegreePixcelRatioHeight() * dy;
    // ClipPitchDegree clamps through its reference, so mPitch and mPitchDes both end up within its
    // range.
    mPitchDes = ClipPitchDegree(mPitch);
}

void GameCamCtrl::OnCamZooming(const KSMsg& msg) {
    mIsQuickRecover = mIsRecover = false;
    mAutoOrientMask &= ~kAutoPitch;
    float distance = mDistanceCur + MathUtil::Fix16ToFloat(msg.param1) * _zoomDistanceRate;
    MathUtil::Clamp(distance, _minDistance, _maxDistance);
    mDistanceCur = mDistanceDes = distance;
}

void GameCamCtrl::OnQuickRecover(bool directRecover, bool recoverDis) {
    if (recoverDis) mDistanceDes = 6.0f;
    mPitchDes = _defaultPitch;
    SetCameraFollowDest();
    if (directRecover) {
        if (recoverDis) mDistanceCur = mDistanceDes;
        mYaw = mYawDes;
        mPitch = mPitchDes;
        return;
    }
    // From now on ticks leave the angle destinations alone, and an angle that chases does so at
    // speed 720.
    mIsQuickRecover = true;
    mIsRecover = false;
}

void GameCamCtrl::Cut() {
    mDistanceDes = _defaultDistance;
    mPitchDes = _defaultPitch;
    SetCameraFollowDest();
    mDistanceCur = mDistanceDes;
    mYaw = mYawDes;
    mPitch = mPitchDes;
}

bool GameCamCtrl::Reset() {
    CameraCtrl::Reset();
    _lockParam.Reset();
    return true;
}

void GameCamCtrl::resetToDefault() {
    mCameraRotationSpeed = _defaultmCameraRotationSpeed;
    mPitch = mPitchDes = _defaultPitch;
    mDistanceCur = mDistanceDes = _defaultDistance;
}

void GameCamCtrl::setCamPara(const CameraParameter& para) {
    mDistanceDes = _defaultDistance = para._defaultDistance;
    mPitch = mPitchDes = _defaultPitch = para._defaultPitch;
    mCameraRotationSpeed = para._defaultCameraRotationSpeed;
    mCamOffsetSpeed = para._defaultCamOffsetSpeed;
}

void GameCamCtrl::SetGameCamParam(float desDis, float desYaw, float desPitch) {
    mDistanceDes = desDis;
    mYawDes = desYaw;
    mPitchDes = desPitch;
}

void GameCamCtrl::SaveRecoverData() {
    _RecoverParam = {true, mDistanceDes, mPitchDes};
}

void GameCamCtrl::Recover() {
    if (!_RecoverParam.isValid) return;
    mPitchDes = _RecoverParam.mPitchDes;
    mDistanceDes = _RecoverParam.mDistanceDes;
    // A save serves one recovery. mIsRecover then keeps the follow code from replacing the
    // restored pitch destination before it is reached.
    _RecoverParam.isValid = false;
    mIsRecover = true;
}

}  // namespace Kestrel
