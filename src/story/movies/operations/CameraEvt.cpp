// Movie steps of the camera family, by their kind.

#include "story/movies/EventMgr.h"
#include "story/movies/operations/CameraOperation.h"

namespace Zeph {

// Picks one executor by eCameraOperation and hands over no arguments, because each reads its
// settings from the operation's own members. Those members share meanings between kinds:
// MovePosition is a target, a velocity or an offset depending on the method called here.
void EventMgr::CameraEvt(CameraOperation& operation) {
    switch (operation.eCameraOperation) {
        case ECameraOperation::移动到位置:
            operation.MoveByTarget();
            break;
        case ECameraOperation::匀速移动:
            operation.MoveBySpeed();
            break;
        case ECameraOperation::移动一段距离:
            operation.MoveByDistance();
            break;
        case ECameraOperation::跟随角色:
            operation.Bind();
            break;
        case ECameraOperation::屏幕遮罩:
            operation.Fade();
            break;
        case ECameraOperation::镜头特效:
            operation.Effect();
            break;
        default:
            break;  // values without a member
    }
}

}  // namespace Zeph
