#pragma once
// A turntable camera: in its 2D state drags only turn it about the vertical axis, in its 3D state they
// tilt it too.

#include <cstdint>

#include "world/camera/CameraCtrl.h"

namespace Kestrel {

class HomeCamCtrl final : public CameraCtrl {
public:
    enum class State : int32_t { CAMERA_2D = 0, CAMERA_3D = 1 };

    HomeCamCtrl() : CameraCtrl(CTRL_TYPE::HOME) {}

    void OnCamRotate(const KSMsg& msg) override;
    void ChangeState() { state = is3DState() ? State::CAMERA_2D : State::CAMERA_3D; }
    bool is3DState() const { return state == State::CAMERA_3D; }
    // Home moves are not acted on.
    void OnCameraPush(const KSMsg&) {}

    float mPitch = 15.0f;
    float mYaw = 0.0f;
    State state = State::CAMERA_2D;
};

}  // namespace Kestrel
