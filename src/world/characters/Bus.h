#pragma once
// The bus (entity 1501): it carries the story on to the task it was created with once it has driven off.

#include <cstdint>

#include "world/characters/RoleCharacter.h"

namespace Zeph {

class Bus final : public RoleCharacter {
public:
    // Accepts nextTID 2 s later, once; 0 or less accepts nothing.
    void DriveOff();

    int32_t nextTID = 0;
    bool isRunning = false;

    static const Engine::ClassInfo& StaticClass();

private:
    Engine::Routine IEAcceptNext();
};

}  // namespace Zeph
