#pragma once
// A camera held at an offset and angles relative to the target's facing, eased toward it.

#include "world/camera/CameraCtrl.h"

namespace Kestrel {

class LockViewAngleCamera final : public CameraCtrl {
public:
    // Below this distance the position eases in proportion; beyond it the camera snaps.
    static constexpr float cacheDis = 3.6f;

    LockViewAngleCamera() : CameraCtrl(CTRL_TYPE::LOCK) {}

    void Tick(uint32_t ms) override;
    // Straight onto the desired pose.
    void Cut() override;
    void setCameraPos(const Engine::Vector3& offset, const Engine::Vector3& angles);

    Engine::Vector3 mPos;  // offset in the frame of the target's facing
    Engine::Vector3 mDir;  // Euler angles relative to the target's facing
    Engine::Vector3 mLastPos;
    Engine::Vector3 mLastDir;

private:
    struct Desired {
        Engine::Vector3 position;  // without the lead of the target's velocity
        Engine::Vector3 direction;
    };
    // False without a hub target.
    bool DesiredPose(Desired& out) const;
};

}  // namespace Kestrel
