#pragma once
// Base of the camera controllers: a pose (position and orientation) computed once per tick, with timed
// moves toward a destination position and direction. Times are milliseconds, angles degrees.

#include <cstdint>

#include "core/util/Counter.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "world/camera/CameraParameter.h"
#include "world/camera/KSMsg.h"

namespace Kestrel {

class CameraCtrl {
public:
    enum class CTRL_TYPE : int32_t {
        INVALID = 0,
        LOGIN = 1,
        GAME = 2,
        ANIM = 3,
        FREE = 4,
        HOME = 5,
        LOCK = 6,
        FIXED = 7
    };

    virtual ~CameraCtrl() = default;
    CameraCtrl(const CameraCtrl&) = delete;
    CameraCtrl& operator=(const CameraCtrl&) = delete;

    virtual bool Reset() { return true; }
    virtual void SetDestDir(const Engine::Vector3& direction, uint32_t time);
    virtual void SetDestDir(const Engine::Vector3& direction, const Engine::Vector3& up, uint32_t time);
    virtual void SetDestPos(const Engine::Vector3& position, uint32_t time);
    virtual void SetDir(const Engine::Vector3& direction);
    virtual void SetDir(const Engine::Vector3& direction, const Engine::Vector3& up);
    virtual void SetPos(const Engine::Vector3& position) { Pos = position; }
    virtual void Tick(uint32_t ms);
    // The base turns, cuts and takes settings not at all.
    virtual void OnCamRotate(const KSMsg&) {}
    virtual void Cut() {}
    virtual void setCamPara(const CameraParameter&) {}

    // Re-applies the pose through the virtual setters.
    void Apply();

    static float& ClipPitchDegree(float& pitch);
    // Into [0, 360]; 360 itself stays.
    static float ClipYawDegree(float yaw);
    // Degrees per pixel of drag: a full screen width turns 360, a full height 180.
    static float GetDegreePixcelRatioWidth();
    static float GetDegreePixcelRatioHeight();

    CTRL_TYPE CtrlType() const { return mCtrlType; }
    Engine::Vector3 Dir() const { return mQuaternion * Engine::Vector3::Forward(); }
    Engine::Vector3 Right() const { return mQuaternion * Engine::Vector3::Right(); }
    Engine::Vector3 Up() const { return mQuaternion * Engine::Vector3::Up(); }
    const Engine::Quaternion& Orientation() const { return mQuaternion; }

    Engine::Vector3 Pos = Engine::Vector3::Zero();

protected:
    explicit CameraCtrl(CTRL_TYPE type) : mCtrlType(type) {}

    Counter mCntRotate;
    Counter mCntTrans;
    Engine::Vector3 mPosEnd;
    Engine::Vector3 mPosStart;
    Engine::Quaternion mQuatEnd;
    Engine::Quaternion mQuaternion = Engine::Quaternion::Identity();
    Engine::Quaternion mQuatStart;
    bool mRotate = false;
    bool mTrans = false;

private:
    CTRL_TYPE mCtrlType;
};

}  // namespace Kestrel
