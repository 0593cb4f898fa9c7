/*
 * Stops the passer-by's movement for the chat and switches it to walking once chatTime has passed.
 */
#include "world/ai/PasserbyAIChat.h"

#include "world/characters/RoleCharacter.h"

namespace Zeph {

void PasserbyAIChat::OnStart() {
    AIChat::OnStart();
    aiRole.moveFlag = false;
}

void PasserbyAIChat::MyUpdate() {
    AIChat::MyUpdate();
    if (timeCount > chatTime) {
        timeCount = 0;
        SwitchBehaviour(EAIState::移动);
    }
}

}  // namespace Zeph
