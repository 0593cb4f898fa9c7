/*
 * Applies a drag to the stored angles and points the camera along the result.
 */
#include "world/camera/HomeCamCtrl.h"

#include "world/camera/DragTurn.h"

namespace Kestrel {

void HomeCamCtrl::OnCamRotate(const KSMsg& msg) {
    SetDir(DragTurn{mPitch, mYaw}.Apply(msg, is3DState()));
}

}  // namespace Kestrel
