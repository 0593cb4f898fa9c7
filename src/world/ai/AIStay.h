#pragma once
// Staying put for a while.

#include "world/ai/AIBehaviour.h"

namespace Zeph {

class AIStay : public AIBehaviour {
public:
    explicit AIStay(RoleCharacter& role) : AIBehaviour(role, EAIState::停留) {}
};

}  // namespace Zeph
