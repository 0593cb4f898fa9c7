/*
 * Gives the movement states their shared steps: a state's update calls HandleMove to shift the
 * role, or Idle and SwitchTo to leave through the role itself. A state that overrides OnStart or
 * OnStop loses the log line, the timer reset or the sound's removal unless it calls these
 * versions.
 */
#include "world/characters/StateHandler.h"

#include "core/startup/ZephConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

void StateHandler::OnStart() {
    timeCount = 0;
    roleCharacter.Log("切换到" + NameOf(currentState));
}

void StateHandler::OnStop() {
    DestroySound();
    effectSound.Reset();
}

void StateHandler::OnDestroy() {
    DestroySound();
}

void StateHandler::DestroySound() {
    if (Engine::AudioSource* sound = effectSound.Get())
        sound->GetSceneObject().GetWorld().Destroy(sound->GetSceneObject());
}

void StateHandler::DisplayShadow(int angle) {
    if (RoleBottom* bottom = roleCharacter.roleBottom.Get()) bottom->DisplayShadow(angle);
}

// range.x is the left end and range.y the right. A role at z = mapZ keeps 0.5 from either end, one
// at mapZ - 2 keeps 2.5. The sign of speedX matters, so a role already past an end can still walk
// back.
bool StateHandler::AtBorder(float speedX) const {
    const MapMgr* maps = GameFacade::GetMapMgr();
    const Engine::Vector2 range = maps ? maps->GetMapRange() : Engine::Vector2();
    const Engine::Vector3 at = roleCharacter.GetTransform().LocalPosition();
    const float margin = ZephConfig::mapZ + 0.5f - at.z;
    return (at.x < range.x + margin && speedX < 0) || (at.x > range.y - margin && speedX > 0);
}

void StateHandler::HandleMove(float speedX, bool hasBorder) {
    // Resumes paused footsteps on the first moving frame, even when the border then cancels the
    // step.
    if (Engine::AudioSource* sound = effectSound.Get(); sound && !sound->IsPlaying()) sound->UnPause();
    // A stopped move does not turn the role either.
    const float factor = hasBorder && AtBorder(speedX) ? 0.0f : 1.0f;
    roleCharacter.Move({factor * Engine::Time::DeltaTime() * speedX, 0, 0});
}

void StateHandler::Idle() {
    roleCharacter.StartIdle(EIdleType::None);
}

void StateHandler::SwitchTo(ERoleState state) {
    roleCharacter.Log(NameOf(currentState) + "切换为" + NameOf(state));
    roleCharacter.SetState(state, {});
}

}  // namespace Zeph
