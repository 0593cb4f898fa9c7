#pragma once
// Standing, sitting or squatting still in an idle posture until a scripted speed or the player's input
// sets the role going.

#include "world/characters/StateHandler.h"

namespace Zeph {

class StateIdle final : public StateHandler {
public:
    explicit StateIdle(RoleCharacter& role);

    void OnMotion() override;
    void MyUpdate() override;

    EIdleType lastIdleType = EIdleType::None;
    EIdleType idleType = EIdleType::None;
};

}  // namespace Zeph
