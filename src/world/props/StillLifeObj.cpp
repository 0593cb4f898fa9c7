/*
 * Registers StillLifeObj with ObjInGameScene as its base and adds no fields of its own.
 */
#include "world/props/StillLifeObj.h"

#include "engine/scene/ComponentRegistry.h"

namespace Zeph {

const Engine::ClassInfo& StillLifeObj::StaticClass() {
    static const auto info =
        Engine::ComponentClass<StillLifeObj>("Zeph.StillLifeObj").Base<ObjInGameScene>().Build();
    return *info;
}

}  // namespace Zeph
