#pragma once
// One movement state of a role character. Made the first time its state is entered and kept by the role
// until the role is destroyed.

#include <any>
#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "world/characters/CharacterEnums.h"

namespace Zeph {

class RoleCharacter;

class StateHandler {
public:
    using StateData = std::vector<std::any>;

    StateHandler(RoleCharacter& role, ERoleState state) : roleCharacter(role), currentState(state) {}
    virtual ~StateHandler() = default;
    StateHandler(const StateHandler&) = delete;
    StateHandler& operator=(const StateHandler&) = delete;

    virtual void OnStart();
    virtual void OnMotion() {}
    // Ends the footstep sound.
    virtual void OnStop();
    virtual void OnDestroy();
    virtual void MyUpdate() {}

    // Moves the role along x by this frame's share of speedX; with a border, not on past the ends of the
    // map's walkable range (the ends keep a margin that grows as the role stands nearer the viewer).
    void HandleMove(float speedX, bool hasBorder);
    // Back to idle in the role's default posture.
    void Idle();
    // Switches the role to walking or backing, logging the change.
    void SwitchTo(ERoleState state);
    // The ground shadow of that facing angle; kNoShadow hides it. Nothing for a role without one.
    void DisplayShadow(int angle);
    static constexpr int kShadowSide = 90;  // walking shows the role from the side
    static constexpr int kNoShadow = -1;

    RoleCharacter& roleCharacter;
    Engine::Ref<Engine::AudioSource> effectSound;  // looping footsteps, paused while the role stands
    ERoleState currentState;
    ERoleState lastState = ERoleState::闲置;
    float timeCount = 0;
    float standardSoundPitch = 1;  // the footsteps' pitch at the fastest walking motion
    float nowSoundPitch = 1;
    // Receives the data SetState was given.
    std::function<void(const StateData&)> OnParam;

protected:
    void DestroySound();

private:
    // The role stands past an end of the walkable range and the move would take it further.
    bool AtBorder(float speedX) const;
};

}  // namespace Zeph
