#pragma once
// Walking: by the scripted speed, or by the player's steering while no script moves the role.

#include "world/characters/StateHandler.h"

namespace Zeph {

class StateWalking final : public StateHandler {
public:
    explicit StateWalking(RoleCharacter& role);

    void OnMotion() override;
    void MyUpdate() override;

    // The animation speed: follows the walking speed within the limits.
    float GetSpeed() const;

    float motionSpeedRate = 0.4f;
    float minMotionSpeed = 1;
    float maxMotionSpeed = 1.5f;
    float motionSpeed = 0;

private:
    void CheckPlayerMove();
    void CheckSystemMove();
};

}  // namespace Zeph
