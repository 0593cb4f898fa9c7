#include "world/characters/Passerby.h"

#include "engine/scene/ComponentRegistry.h"

namespace Zeph {

const Engine::ClassInfo& Passerby::StaticClass() {
    static const auto info = Engine::ComponentClass<Passerby>("Zeph.Passerby").Base<NPC>().Build();
    return *info;
}

void Passerby::SetParam() {
    defaultSortingLayer = "Role1";
    characterTag = "Passerby";
    defaultIdleType = EIdleType::站姿180闲置;
}

}  // namespace Zeph
