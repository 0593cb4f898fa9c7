/*
 * Keeps a role in its running motion without moving it, since the update never calls HandleMove
 * and just looks for a reason to leave. A scripted speed hands over to backing or walking; lost
 * control or a released stick leads to idle.
 */
#include "world/characters/StateRunning.h"

#include <cmath>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "story/maps/MapMgr.h"
#include "ui/InputService.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {
constexpr int32_t kRun = 141;
}  // namespace

StateRunning::StateRunning(RoleCharacter& role) : StateHandler(role, ERoleState::奔跑) {
    Kestrel::Game::Notify("CV_TIMER_STOP");
}

void StateRunning::OnStart() {
    StateHandler::OnStart();
    DisplayShadow(kShadowSide);
}

void StateRunning::OnStop() {
    // The base OnStop is not called here, as it would destroy the sound instead of pausing it.
    if (effectSound) effectSound->Pause();
    DisplayShadow(kNoShadow);
}

void StateRunning::OnMotion() {
    roleCharacter.PlayMotion(static_cast<EMotion>(kRun), 1);
}

void StateRunning::MyUpdate() {
    const float speed = roleCharacter.speedHorizontal;
    if (speed != 0) {
        SwitchTo(roleCharacter.ForceBackwards ? ERoleState::倒退 : ERoleState::行走);
        return;
    }
    if (!roleCharacter.allowControl) {
        Idle();
        return;
    }
    // While the map or the player cannot act, the role keeps running in place.
    if (MapMgr::MapIsValid && ZephConfig::IsPlayerControllable &&
        std::fabs(InputService::GetMoveH()) <= ZephConfig::JoystickThreashold)
        Idle();
}

}  // namespace Zeph
