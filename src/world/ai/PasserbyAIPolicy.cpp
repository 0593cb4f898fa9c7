/*
 * Sets a static passer-by walking once allowMoving is on; a role that is not a Passerby is never
 * started from here.
 */
#include "world/ai/PasserbyAIPolicy.h"

#include "world/characters/Passerby.h"

namespace Zeph {

PasserbyAIPolicy::PasserbyAIPolicy(RoleCharacter& role)
    : AIPolicy(role), passerby(dynamic_cast<Passerby*>(&role)) {}

void PasserbyAIPolicy::ThinkFunction() {
    if (CheckStatic()) return;
    if (passerby && passerby->allowMoving && aiRole.aiState == EAIState::静止) aiRole.SetAI(EAIState::移动);
}

}  // namespace Zeph
