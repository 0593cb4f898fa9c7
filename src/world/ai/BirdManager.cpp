#include "world/ai/BirdManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& BirdManager::StaticClass() {
    static const auto info = Engine::ComponentClass<BirdManager>("Zeph.BirdManager")
                                 .Field<&BirdManager::volumeRate>("volumeRate")
                                 .Field<&BirdManager::aiIdleCountMax>("aiIdleCountMax")
                                 .Field<&BirdManager::upPosArr>("upPosArr")
                                 .Field<&BirdManager::downPosArr>("downPosArr")
                                 .Build();
    return *info;
}

}  // namespace Zeph
