#pragma once
// Standing, sitting or squatting still in an idle posture until a scripted speed or the player's input
// sets the role going. Seated and squatting postures lower the head; chairs follow the role.

#include "world/characters/StateHandler.h"

namespace Zeph {

class StateIdle final : public StateHandler {
public:
    explicit StateIdle(RoleCharacter& role);

    void OnMotion() override;
    // The head and the shadow back to standing.
    void OnStop() override;
    void MyUpdate() override;

    EIdleType lastIdleType = EIdleType::None;
    EIdleType idleType = EIdleType::None;

private:
    void MoveFurniture() const;
};

}  // namespace Zeph
