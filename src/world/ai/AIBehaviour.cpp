#include "world/ai/AIBehaviour.h"

#include <memory>

#include "core/util/ZephHelper.h"
#include "engine/time/Time.h"
#include "world/ai/AIChat.h"
#include "world/ai/AIFollow.h"
#include "world/ai/AIMoving.h"
#include "world/ai/AIStatic.h"
#include "world/ai/AIStay.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

std::unique_ptr<AIBehaviour> Make(RoleCharacter& role, EAIState state) {
    switch (state) {
        case EAIState::静止:
            return std::make_unique<AIStatic>(role);
        case EAIState::跟随:
            return std::make_unique<AIFollow>(role);
        case EAIState::移动:
            return std::make_unique<AIMoving>(role);
        case EAIState::停留:
            return std::make_unique<AIStay>(role);
        case EAIState::交谈:
            return std::make_unique<AIChat>(role);
        default:
            return nullptr;
    }
}

}  // namespace

AIBehaviour* AIBehaviour::Init(RoleCharacter& role, EAIState state) {
    std::unique_ptr<AIBehaviour> made = Make(role, state);
    return made ? role.AddAI(state, std::move(made)) : nullptr;
}

void AIBehaviour::SwitchBehaviour(EAIState state) {
    aiRole.SetAI(state);
}

void AIBehaviour::OnEnd() {
    timeCount = 0;
    aiRole.StopMoving();
}

void AIBehaviour::MyUpdate() {
    timeCount += Engine::Time::DeltaTime();
}

}  // namespace Zeph
