#pragma once
// Running. No rule enters it (walking covers the run key); a role put into it stands in its running
// motion while the player pushes, and goes on by its scripted speed.

#include "world/characters/StateHandler.h"

namespace Zeph {

class StateRunning final : public StateHandler {
public:
    explicit StateRunning(RoleCharacter& role);

    void OnStart() override;
    void OnStop() override;
    void OnMotion() override;
    void MyUpdate() override;
};

}  // namespace Zeph
