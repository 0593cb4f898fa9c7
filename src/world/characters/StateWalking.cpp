#include "world/characters/StateWalking.h"

#include <algorithm>
#include <cmath>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "engine/time/Time.h"
#include "ui/InputService.h"
#include "world/characters/MoveInput.h"
#include "world/characters/Passerby.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {
constexpr int32_t kBus = 1501;
constexpr EIdleType kGuitarIdle = static_cast<EIdleType>(4);
constexpr int32_t kWalk = 161;
constexpr int32_t kWalkWithGuitar = 163;
constexpr int32_t kBusDriving = 1;
}  // namespace

StateWalking::StateWalking(RoleCharacter& role) : StateHandler(role, ERoleState::行走) {
    // A walk ends any countdown the timer panel shows.
    Kestrel::Game::Notify("CV_TIMER_STOP");
}

float StateWalking::GetSpeed() const {
    const float speed =
        roleCharacter.speedHorizontal != 0 ? std::fabs(roleCharacter.speedHorizontal) : ZephConfig::WalkSpeed;
    return std::clamp(motionSpeedRate * speed, minMotionSpeed, maxMotionSpeed);
}

void StateWalking::OnMotion() {
    int32_t motion = kWalk;
    if (roleCharacter.defaultIdleType == kGuitarIdle)
        motion = kWalkWithGuitar;
    else if (roleCharacter.CharacterId() == kBus)
        motion = kBusDriving;
    motionSpeed = GetSpeed();
    roleCharacter.PlayMotion(static_cast<EMotion>(motion), motionSpeed);
}

void StateWalking::MyUpdate() {
    if (roleCharacter.speedHorizontal == 0 && roleCharacter.allowControl)
        CheckPlayerMove();
    else
        CheckSystemMove();
}

void StateWalking::CheckPlayerMove() {
    if (!MoveInput::Steered(roleCharacter)) {
        Idle();
        return;
    }
    float motion = GetSpeed();
    runningRate = 1;
    // A player with someone trailing keeps to the walk.
    if (roleCharacter.followerId == 0 && InputService::GetKeyMapInputKeep(EKeyMapFunction::加速)) {
        runningRate = kRunningRate;
        motion *= kRunningMotionRate;
    }
    motionSpeed = motion;
    HandleMove(MoveInput::Axis() * ZephConfig::WalkSpeed * runningRate, true);
    roleCharacter.defaultIdleType = EIdleType::站姿45闲置;
}

void StateWalking::CheckSystemMove() {
    const float speed = roleCharacter.speedHorizontal;
    if (speed == 0) {
        if (!roleCharacter.forbiddenIdleAfterMoving) Idle();
        return;
    }
    if (roleCharacter.ForceBackwards) {
        SwitchTo(ERoleState::倒退);
        return;
    }
    // Passers-by stroll at half the speed their walk names.
    if (dynamic_cast<Passerby*>(&roleCharacter))
        roleCharacter.GetTransform().SetPosition(
            roleCharacter.GetTransform().Position() +
            Engine::Vector3{speed * Engine::Time::DeltaTime() * 0.5f, 0, 0});
    else
        HandleMove(speed, false);
}

}  // namespace Zeph
