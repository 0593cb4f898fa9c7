#include "world/characters/Bus.h"

#include "engine/scene/ComponentRegistry.h"

namespace Zeph {

const Engine::ClassInfo& Bus::StaticClass() {
    static const auto info = Engine::ComponentClass<Bus>("Zeph.Bus").Base<RoleCharacter>().Build();
    return *info;
}

}  // namespace Zeph
