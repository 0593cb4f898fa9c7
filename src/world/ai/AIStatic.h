#pragma once
// Standing where it is.

#include "world/ai/AIBehaviour.h"

namespace Zeph {

class AIStatic : public AIBehaviour {
public:
    explicit AIStatic(RoleCharacter& role) : AIBehaviour(role, EAIState::静止) {}
};

}  // namespace Zeph
