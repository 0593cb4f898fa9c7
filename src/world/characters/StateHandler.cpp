#include "world/characters/StateHandler.h"

#include "engine/time/Time.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

void StateHandler::OnStart() {
    timeCount = 0;
    roleCharacter.Log("切换到" + NameOf(currentState));
}

void StateHandler::HandleMove(float speedX) {
    roleCharacter.Move({Engine::Time::DeltaTime() * speedX, 0, 0});
}

void StateHandler::Idle() {
    roleCharacter.StartIdle(EIdleType::None);
}

void StateHandler::SwitchTo(ERoleState state) {
    roleCharacter.Log(NameOf(currentState) + "切换为" + NameOf(state));
    roleCharacter.SetState(state, {});
}

}  // namespace Zeph
