/*
 * Latches the trigger before calling BeginAction, so a nested check returns early.
 */
#include "world/camera/ActionBase.h"

namespace Kestrel {

void ActionBase::CheckTrigger() {
    if (mCurrTime < PlayTriggerTime || mTriggered) return;
    mTriggered = true;
    BeginAction();
}

}  // namespace Kestrel
