#pragma once
// Walking backwards: the role moves by its scripted speed while facing away from where it goes.

#include "world/characters/StateHandler.h"

namespace Zeph {

class StateBacking final : public StateHandler {
public:
    explicit StateBacking(RoleCharacter& role) : StateHandler(role, ERoleState::倒退) {}

    void OnStart() override;
    void OnStop() override;
    void OnMotion() override;
    void MyUpdate() override;
};

}  // namespace Zeph
