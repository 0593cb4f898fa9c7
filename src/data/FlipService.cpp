/*
 * Raises the loaded flag once the base class has handled the creation.
 */
#include "data/FlipService.h"

#include "core/ZephConfig.h"

namespace Zeph {

void FlipService::OnCreated() {
    SingletonSceneComponent::OnCreated();
    ZephConfig::loadedFlip = true;
}

}  // namespace Zeph
