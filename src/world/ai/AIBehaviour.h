#pragma once
// What a role does on its own in one AI state. A role keeps the behaviours it has used, one per state, for
// its whole life, so a pooled role that comes back keeps them; the current one is ticked by the role's
// policy every frame.

#include <any>
#include <functional>
#include <vector>

#include "world/characters/CharacterEnums.h"

namespace Zeph {

class RoleCharacter;

class AIBehaviour {
public:
    // What a switch passes to the new behaviour's start hook.
    using Data = std::vector<std::any>;

    AIBehaviour(RoleCharacter& role, EAIState state) : behaviour(state), aiRole(role) {}
    virtual ~AIBehaviour() = default;
    AIBehaviour(const AIBehaviour&) = delete;
    AIBehaviour& operator=(const AIBehaviour&) = delete;

    // The behaviour for the state on this role, made and kept in the role's aiDic; null for a state no
    // behaviour serves.
    static AIBehaviour* Init(RoleCharacter& role, EAIState state);

    // Asks the role for another state, with no data.
    virtual void SwitchBehaviour(EAIState state);
    virtual void OnStart() { timeCount = 0; }
    // Also ends the role's interruptible walk.
    virtual void OnEnd();
    virtual void MyUpdate();

    EAIState behaviour;
    RoleCharacter& aiRole;  // the role owns this behaviour, so it outlives it
    float timeCount = 0;    // seconds in the behaviour since it last started, where the behaviour counts
    std::function<void(const Data&)> InitCallBack;
};

}  // namespace Zeph
