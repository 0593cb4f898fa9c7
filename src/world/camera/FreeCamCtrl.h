#pragma once
// A fly camera: push messages move it along its own axes, drags turn it.

#include <cstdint>

#include "world/camera/CameraCtrl.h"

namespace Kestrel {

class FreeCamCtrl final : public CameraCtrl {
public:
    static constexpr float CAM_MOVE_SPEED = 6.0f;  // units per second
    static constexpr uint32_t PUSH_FORWARD = 1;
    static constexpr uint32_t PUSH_BACK = 2;
    static constexpr uint32_t PUSH_LEFT = 4;
    static constexpr uint32_t PUSH_RIGHT = 8;
    static constexpr uint32_t PUSH_UP = 16;
    static constexpr uint32_t PUSH_DOWN = 32;

    FreeCamCtrl() : CameraCtrl(CTRL_TYPE::FREE) {}

    // Starts from wherever the hub's engine camera is.
    bool Reset() override;
    void OnCamRotate(const KSMsg& msg) override;
    // One frame's worth of movement per message; of two opposite bits the first wins.
    void OnCameraPush(const KSMsg& msg);

    float mPitch = 15.0f;
    float mYaw = 0.0f;
};

}  // namespace Kestrel
