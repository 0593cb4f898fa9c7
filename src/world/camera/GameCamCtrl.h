#pragma once
// The third-person follow camera: a look point above the target, pitch and yaw chasing destinations at
// speeds that depend on how far off they are, a distance between 2.5 and 12 behind the look point, and
// pulled in front of whatever stands between the look point and the near plane.

#include <cstdint>

#include "core/util/Counter.h"
#include "entity/KSObject.h"
#include "world/camera/CameraCtrl.h"

namespace Kestrel {

class GameCamCtrl final : public CameraCtrl {
public:
    static constexpr float _minDistance = 2.5f;
    static constexpr float _maxDistance = 12.0f;
    static constexpr float _minMovePitchAngle = 0.0f;
    static constexpr float _maxMovePitchAngleLow = 15.0f;
    static constexpr float _maxMovePitchAngleHigh = 45.0f;
    static constexpr float _camMinPitchSpeed = 20.0f;
    static constexpr float _camMaxPitchSpeed = 90.0f;
    static constexpr float _camMinYawSpeed = 0.0f;
    static constexpr float _camMaxYawSpeed = 60.0f;
    static constexpr float _lookHeight = 1.8f;
    static constexpr float _zoomDistanceRate = 0.5f;
    static constexpr float _cameraOffsetSpeed = 6.0f;
    static constexpr float _defaultmCameraRotationSpeed = 0.001f;
    static constexpr Engine::Vector3 INVALID_POS{9000000.0f, 9000000.0f, 9000000.0f};

    struct RecoverParam {
        bool isValid = false;
        float mDistanceDes = 0.0f;
        float mPitchDes = 0.0f;
    };

    // A face lock; nothing starts one, so it stays inactive.
    struct LockParam {
        void Reset();
        bool IsActive() const;
        bool GetLookPos(Engine::Vector3& point) const;

        Counter cnt;
        Engine::Vector3 pos = INVALID_POS;
        KSObject* target = nullptr;
    };

    GameCamCtrl() : CameraCtrl(CTRL_TYPE::GAME) { _lockParam.Reset(); }

    void Tick(uint32_t ms) override;
    void OnCamRotate(const KSMsg& msg) override;
    void OnCamZooming(const KSMsg& msg);
    void OnQuickRecover(bool directRecover, bool recoverDis);
    void Cut() override;
    bool Reset() override;
    void resetToDefault();
    void setCamPara(const CameraParameter& para) override;
    void SetGameCamParam(float desDis, float desYaw, float desPitch);
    void SaveRecoverData();
    void Recover();
    void LockCamForFight() { mIsLockCamForFight = true; }
    void setCameraRotationSpeed(float speed) { mCameraRotationSpeed = speed; }
    void resetCameraRotationSpeed() { mCameraRotationSpeed = _defaultmCameraRotationSpeed; }

    float GetCamOffsetSpeed() const { return mCamOffsetSpeed; }
    float GetDestDistance() const { return mDistanceDes; }
    float GetDestPitch() const { return mPitchDes; }
    float GetDestYaw() const { return mYawDes; }
    float CurOffset() const { return mDistanceCur; }
    float CurPitchDeg() const { return mPitch; }
    float CurYawDeg() const { return mYaw; }
    float GetRealMaxDistance() const { return _maxDistance; }
    float GetZoomDistanceRate() const { return _zoomDistanceRate; }
    // The face lock's settings, fixed: nothing changes them.
    float LockCamDrgee() const { return 15.0f; }
    float LockCamSpeed() const { return 360.0f; }
    float LockLimitCircular() const { return 3.0f; }
    float LockTransMax() const { return 1.0f; }
    bool IsLockFaceToPos() const { return _lockParam.IsActive(); }
    void ResetLockFack() { _lockParam.Reset(); }
    uint32_t AutoOrientMask() const { return mAutoOrientMask; }
    bool IsQuickRecover() const { return mIsQuickRecover; }
    bool IsRecover() const { return mIsRecover; }

    // Pitch destination while following: the current pitch held under a ceiling that rises with the
    // distance, which is clamped into range in place.
    float GetMovePitchDest(float& distance) const;
    static float ClipDegreeDiff(float difference);
    // Into [-70, 60].
    static float& ClipPitchDegree(float& pitch);
    float GetCamPitchSpeed(float difference) const;
    float GetCamYawSpeed(float difference) const;

    void SetCameraFollowDest();
    void UpdateCameraCtrlInfo();
    void UpdateAutoOrientFlag();
    void UpdateCameraOrientation(uint32_t ms);
    void UpdateCameraLookAtPos();
    void UpdateCameraOffset(uint32_t ms);

private:
    static constexpr uint32_t kAutoPitch = 1;
    static constexpr uint32_t kAutoYaw = 2;
    static constexpr float kQuickRecoverSpeed = 720.0f;

    LockParam _lockParam;
    RecoverParam _RecoverParam;
    float _defaultPitch = 5.0f;
    float _defaultDistance = 4.0f;
    uint32_t mAutoOrientMask = kAutoPitch;
    float mDistanceCur = 4.0f;
    float mDistanceDes = 4.0f;
    bool mIsLockCamForFight = false;
    bool mIsQuickRecover = false;
    bool mIsRecover = false;
    float mPitch = 5.0f;
    float mPitchDes = 5.0f;
    float mYaw = 0.0f;
    float mYawDes = 0.0f;
    float mQuickRecoverSpeed = kQuickRecoverSpeed;
    Engine::Vector3 mViewPos = Engine::Vector3::Zero();
    float mCameraRotationSpeed = _defaultmCameraRotationSpeed;
    float mCamOffsetSpeed = _cameraOffsetSpeed;
};

}  // namespace Kestrel
