/*
 * Switches a component on or off, storing the flag before its hook runs.
 */
#include "entity/BaseComponent.h"

namespace Kestrel {

void BaseComponent::SetEnable(bool flag) {
    if (flag == mEnable) return;
    mEnable = flag;
    if (flag)
        OnEnabled();
    else
        OnDisabled();
}

}  // namespace Kestrel
