/*
 * Starts a standing vehicle moving once its speed is non-zero, unless CheckStatic ends the think
 * first.
 */
#include "world/ai/VehicleAIPolicy.h"

#include "world/characters/RoleCharacter.h"

namespace Zeph {

void VehicleAIPolicy::ThinkFunction() {
    if (CheckStatic()) return;
    if (moveSpeed != 0 && aiRole.aiState == EAIState::静止) aiRole.SetAI(EAIState::移动);
}

}  // namespace Zeph
