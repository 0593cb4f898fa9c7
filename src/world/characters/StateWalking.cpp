/*
 * Moves a walking role and keeps its animation speed and footstep pitch in step with its pace. The
 * constructor prepares the sound and the figure's limits, OnMotion starts the motion, and MyUpdate
 * then gives the frame to the player's steering or to the scripted speed. Both paths set the
 * animation speed before they move the role. The footsteps start out paused, and HandleMove
 * resumes them.
 */
#include "world/characters/StateWalking.h"

#include <algorithm>
#include <cmath>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "engine/time/Time.h"
#include "story/maps/MapMgr.h"
#include "ui/InputService.h"
#include "world/AudioSystem.h"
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

struct Footsteps {
    uint32_t soundId;
    float pitch;
};

// Each figure's shoes; 0 for a figure that walks silently.
Footsteps FootstepsOf(int32_t id) {
    switch (id) {
        case 1:
        case 8:
        case 10:
        case 15:
        case 17:
            return {111, 1.4f};
        case 2:
        case 3:
        case 9:
        case 16:
            return {109, 1.2f};
        case 4:
            return {110, 1.3f};
        default:
            return {0, 1};
    }
}
}  // namespace

StateWalking::StateWalking(RoleCharacter& role) : StateHandler(role, ERoleState::行走) {
    InitSoundEffect();
    // A walk ends any countdown the timer panel shows.
    Kestrel::Game::Notify("CV_TIMER_STOP");
    const int32_t id = roleCharacter.CharacterId();
    if (id == 2) maxMotionSpeed = 1.7f;
    if (id == 10) minMotionSpeed = 1.5f, maxMotionSpeed = 2;
    // The park's paths are walked at a stroll.
    if (MapMgr::nowMapId == EGameMap::公园门口) motionSpeedRate = 0.5f;
    // The map is read only in the constructor, so the rate chosen here stays with this handler for
    // as long as it lives.
    if (MapMgr::nowMapId == EGameMap::公园) motionSpeedRate = 0.6f;
}

void StateWalking::InitSoundEffect() {
    if (MapMgr::nowMapId == EGameMap::公交车内) return;
    const Footsteps steps = FootstepsOf(roleCharacter.CharacterId());
    // Returning here leaves effectSound empty, which the later uses test for.
    if (steps.soundId == 0 || !AudioSystem::haveInstance()) return;
    standardSoundPitch = steps.pitch;
    effectSound = AudioSystem::Get().PlayClipByVolumePercent(steps.soundId, 1, true, EAudioType::音效, -1);
    if (effectSound) effectSound->Pause();
}

void StateWalking::OnStart() {
    StateHandler::OnStart();
    DisplayShadow(kShadowSide);
}

void StateWalking::OnStop() {
    // Skips the base OnStop, which would destroy a sound that only the constructor creates.
    if (effectSound) effectSound->Pause();
    DisplayShadow(kNoShadow);
}

// With the default rate of 0.4 and limits of 1 to 1.5, a speed of -3 gives 1.2, while 5 gives 2
// and is cut to 1.5. std::clamp needs the minimum to be no greater than the maximum, so change a
// figure's limits together.
float StateWalking::GetSpeed() const {
    const float speed =
        roleCharacter.speedHorizontal != 0 ? std::fabs(roleCharacter.speedHorizontal) : ZephConfig::WalkSpeed;
    return std::clamp(motionSpeedRate * speed, minMotionSpeed, maxMotionSpeed);
}

void StateWalking::SetMotionSpeed(float speed) {
    if (speed != motionSpeed) {
        roleCharacter.SetMotionSpeed(speed);
        motionSpeed = speed;
    }
    Engine::AudioSource* sound = effectSound.Get();
    if (!sound) return;
    // For figure 1, a motion speed of 1.2 gives 1.2 / 1.5 * 1.4 = 1.12. Running can take the
    // motion speed to 1.95, and the pitch then rises to 1.82, above the standard one.
    const float pitch = motionSpeed / maxMotionSpeed * standardSoundPitch;
    if (pitch == nowSoundPitch) return;
    nowSoundPitch = pitch;
    sound->SetPitch(pitch);
}

void StateWalking::OnMotion() {
    int32_t motion = kWalk;
    if (roleCharacter.defaultIdleType == kGuitarIdle)
        motion = kWalkWithGuitar;
    else if (roleCharacter.CharacterId() == kBus)
        motion = kBusDriving;
    // Stored before playing, so the next SetMotionSpeed with the same value leaves the models
    // alone and only brings the pitch up to date.
    motionSpeed = GetSpeed();
    roleCharacter.PlayMotion(static_cast<EMotion>(motion), motionSpeed);
}

// A role at speed zero that the player does not control also takes the system path, which decides
// whether it idles.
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
        // Applied after GetSpeed has clamped, so a run can exceed maxMotionSpeed.
        motion *= kRunningMotionRate;
    }
    SetMotionSpeed(motion);
    const float axis = MoveInput::Axis();
    // The wanted facing; the model turns only when the move below goes through.
    roleCharacter.directionX = axis > 0 ? -1.0f : 1.0f;
    HandleMove(axis * ZephConfig::WalkSpeed * runningRate, true);
    // Once the player has walked, the next Idle stands instead of returning to a seated posture.
    // It also replaces the guitar posture, so a later OnMotion no longer picks the guitar walk for
    // it.
    roleCharacter.defaultIdleType = EIdleType::站姿45闲置;
}

void StateWalking::CheckSystemMove() {
    const float speed = roleCharacter.speedHorizontal;
    if (speed == 0) {
        // With the flag set, the role stays in this state at speed zero, still in its walking
        // motion.
        if (!roleCharacter.forbiddenIdleAfterMoving) Idle();
        return;
    }
    if (roleCharacter.ForceBackwards) {
        SwitchTo(ERoleState::倒退);
        return;
    }
    // Uses the full scripted speed, so a passer-by's animation is not halved along with its
    // movement below.
    SetMotionSpeed(GetSpeed());
    // Passers-by stroll at half the speed their walk names.
    if (dynamic_cast<Passerby*>(&roleCharacter))
        roleCharacter.GetTransform().SetPosition(
            roleCharacter.GetTransform().Position() +
            Engine::Vector3{speed * Engine::Time::DeltaTime() * 0.5f, 0, 0});
    else
        HandleMove(speed, false);
}

}  // namespace Zeph
