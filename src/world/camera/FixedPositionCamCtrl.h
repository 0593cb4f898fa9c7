#pragma once
// A camera that stays where its timed moves put it.

#include "world/camera/CameraCtrl.h"

namespace Kestrel {

class FixedPositionCamCtrl final : public CameraCtrl {
public:
    FixedPositionCamCtrl() : CameraCtrl(CTRL_TYPE::FIXED) {}
};

}  // namespace Kestrel
