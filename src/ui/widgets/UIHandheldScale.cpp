/*
 * Applies ZephConfig's scale to its object once, on creation.
 */
#include "ui/widgets/UIHandheldScale.h"

#include "core/startup/ZephConfig.h"

namespace Zeph {

void UIHandheldScale::OnCreated() {
    ZephConfig::SetGoScale(GetTransform());
}

}  // namespace Zeph
