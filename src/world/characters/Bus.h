#pragma once
// The bus (entity 1501): it carries the story on to the task it was created with once it has driven off
// from its stop; its AI does the driving.

#include <cstdint>

#include "world/characters/RoleCharacter.h"

namespace Zeph {

class Bus final : public RoleCharacter {
public:
    int32_t nextTID = 0;  // the task accepted as the bus leaves its stop; 0 or less: none
    bool isRunning = false;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
