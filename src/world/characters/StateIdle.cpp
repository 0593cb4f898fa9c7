#include "world/characters/StateIdle.h"

#include "world/characters/MoveInput.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

constexpr int32_t kBus = 1501;

// The motion each posture plays; 0 for a posture without one.
int32_t PostureMotion(EIdleType type) {
    switch (static_cast<int32_t>(type)) {
        case 1:
            return 1;
        case 2:
            return 81;
        case 3:
            return 91;
        case 4:
            return 71;
        case 5:
            return 61;
        case 11:
            return 101;
        case 21:
            return 501;
        case 26:
            return 401;
        case 31:
            return 201;
        case 32:
            return 281;
        case 33:
            return 261;
        case 34:
            return 263;
        case 41:
            return 301;
        case 42:
            return 381;
        case 43:
            return 361;
        case 51:
            return 451;
        case 56:
            return 531;
        case 61:
            return 551;
        case 71:
            return 571;
        case 81:
            return 591;
        default:
            return 0;
    }
}

}  // namespace

StateIdle::StateIdle(RoleCharacter& role) : StateHandler(role, ERoleState::闲置) {
    OnParam = [this](const StateData& data) {
        const auto* given = data.empty() ? nullptr : std::any_cast<EIdleType>(&data.front());
        idleType = given ? *given : EIdleType::None;
        if (idleType == EIdleType::None) idleType = roleCharacter.defaultIdleType;
    };
}

void StateIdle::OnMotion() {
    if (roleCharacter.CharacterId() == kBus) {
        roleCharacter.PlayMotion(EMotion::None, 1);
        return;
    }
    lastIdleType = idleType;
    if (const int32_t motion = PostureMotion(idleType); motion != 0)
        roleCharacter.PlayMotion(static_cast<EMotion>(motion), 1);
}

void StateIdle::MyUpdate() {
    if (roleCharacter.speedHorizontal != 0)
        SwitchTo(roleCharacter.ForceBackwards ? ERoleState::倒退 : ERoleState::行走);
    else if (MoveInput::Steered(roleCharacter))
        SwitchTo(ERoleState::行走);
}

}  // namespace Zeph
