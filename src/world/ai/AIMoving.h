#pragma once
// Going somewhere; what moves the role is the subclass's or the story's.

#include "world/ai/AIBehaviour.h"

namespace Zeph {

class AIMoving : public AIBehaviour {
public:
    explicit AIMoving(RoleCharacter& role) : AIBehaviour(role, EAIState::移动) {}
};

}  // namespace Zeph
