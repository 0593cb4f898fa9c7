#include "world/characters/StateRunning.h"

#include "core/loop/Game.h"
#include "world/characters/MoveInput.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {
constexpr int32_t kRun = 141;
}  // namespace

StateRunning::StateRunning(RoleCharacter& role) : StateHandler(role, ERoleState::奔跑) {
    Kestrel::Game::Notify("CV_TIMER_STOP");
}

void StateRunning::OnMotion() {
    roleCharacter.PlayMotion(static_cast<EMotion>(kRun), 1);
}

void StateRunning::MyUpdate() {
    if (roleCharacter.speedHorizontal != 0)
        SwitchTo(roleCharacter.ForceBackwards ? ERoleState::倒退 : ERoleState::行走);
    else if (!MoveInput::Steered(roleCharacter))
        Idle();
}

}  // namespace Zeph
