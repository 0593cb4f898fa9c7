/*
 * Registers AnimalObj under its class name, with ObjInGameScene as the base that supplies its
 * fields.
 */
#include "world/props/AnimalObj.h"

#include "engine/scene/ComponentRegistry.h"

namespace Zeph {

const Engine::ClassInfo& AnimalObj::StaticClass() {
    static const auto info = Engine::ComponentClass<AnimalObj>("Zeph.AnimalObj").Base<ObjInGameScene>().Build();
    return *info;
}

}  // namespace Zeph
