#pragma once
// Walking: by the scripted speed, or by the player's steering while no script moves the role; the
// player walks within the map's walkable range and runs while the accelerate key is held. The walking
// motion quickens with the pace, within each figure's limits, and the footsteps' pitch with it.

#include "world/characters/StateHandler.h"

namespace Zeph {

class StateWalking final : public StateHandler {
public:
    // The accelerate key doubles the player's pace and quickens the walking motion.
    static constexpr float kRunningRate = 2;
    static constexpr float kRunningMotionRate = 1.3f;

    explicit StateWalking(RoleCharacter& role);

    void OnStart() override;
    // Keeps the footsteps for the next walk.
    void OnStop() override;
    void OnMotion() override;
    void MyUpdate() override;

    // The animation speed: follows the walking speed within the limits.
    float GetSpeed() const;
    // The models and the footsteps' pitch follow a changed animation speed.
    void SetMotionSpeed(float speed);
    // The figure's footsteps, paused until it moves; none on the bus or for figures without a sound.
    void InitSoundEffect();

    float motionSpeedRate = 0.4f;
    float minMotionSpeed = 1;
    float maxMotionSpeed = 1.5f;
    float runningRate = 1;
    float motionSpeed = 0;

private:
    void CheckPlayerMove();
    void CheckSystemMove();
};

}  // namespace Zeph
