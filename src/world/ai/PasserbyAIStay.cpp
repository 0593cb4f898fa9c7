/*
 * Halts a passer-by for a random time, then adjusts its stored walk and switches to moving, where
 * PasserbyAIMoving starts that walk again.
 */
#include "world/ai/PasserbyAIStay.h"

#include "engine/runtime/Runtime.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/characters/Passerby.h"

namespace Zeph {

void PasserbyAIStay::OnStart() {
    AIStay::OnStart();
    aiRole.moveFlag = false;
    stayTime = Engine::Runtime::Get().GetRandom().Range(3.0f, 6.0f);
}

void PasserbyAIStay::MyUpdate() {
    AIStay::MyUpdate();
    if (timeCount <= stayTime) return;
    timeCount = 0;
    auto* passerby = dynamic_cast<Passerby*>(&aiRole);
    if (CharacterOperation* walk = passerby ? passerby->characterOperation.get() : nullptr) {
        walk->eCharacterOperation = ECharacterOperation::走路;
        // Draws 6 to 9 turn back. Negating the speed also changes which map edge ends the walk.
        if (Engine::Runtime::Get().GetRandom().Range(0, 10) >= 6) walk->moveSpeed = -walk->moveSpeed;
    }
    SwitchBehaviour(EAIState::移动);
}

}  // namespace Zeph
