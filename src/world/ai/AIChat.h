#pragma once
// Talking with someone where it stands.

#include "world/ai/AIBehaviour.h"

namespace Zeph {

class AIChat : public AIBehaviour {
public:
    explicit AIChat(RoleCharacter& role) : AIBehaviour(role, EAIState::交谈) {}
};

}  // namespace Zeph
