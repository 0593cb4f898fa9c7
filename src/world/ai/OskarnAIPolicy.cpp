/*
 * Switches a static role to following once followRole is set; in other states it changes nothing.
 */
#include "world/ai/OskarnAIPolicy.h"

#include "world/characters/RoleCharacter.h"

namespace Zeph {

void OskarnAIPolicy::ThinkFunction() {
    if (CheckStatic()) return;
    if (aiRole.aiState == EAIState::静止 && aiRole.followRole) aiRole.SetAI(EAIState::跟随);
}

}  // namespace Zeph
