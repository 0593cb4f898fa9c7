/*
 * Draws a new sitting time at each start and goes static once the timer has passed it.
 */
#include "world/ai/CatAIStay.h"

#include "engine/runtime/Runtime.h"

namespace Zeph {

void CatAIStay::OnStart() {
    AIStay::OnStart();
    stayTime = Engine::Runtime::Get().GetRandom().Range(12.0f, 20.0f);
}

void CatAIStay::MyUpdate() {
    AIStay::MyUpdate();
    if (timeCount > stayTime) {
        timeCount = 0;
        SwitchBehaviour(EAIState::静止);
    }
}

}  // namespace Zeph
