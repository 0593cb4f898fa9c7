#pragma once
// Running. No rule enters it (walking covers the run key); a role put into it goes on by its speed.

#include "world/characters/StateHandler.h"

namespace Zeph {

class StateRunning final : public StateHandler {
public:
    explicit StateRunning(RoleCharacter& role);

    void OnMotion() override;
    void MyUpdate() override;
};

}  // namespace Zeph
