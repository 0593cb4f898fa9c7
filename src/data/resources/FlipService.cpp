#include "data/resources/FlipService.h"

#include "core/startup/ZephConfig.h"

namespace Zeph {

void FlipService::OnCreated() {
    SingletonSceneComponent::OnCreated();
    ZephConfig::loadedFlip = true;
}

}  // namespace Zeph
