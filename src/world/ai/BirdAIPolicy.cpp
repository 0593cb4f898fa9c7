/*
 * Gives a static bird a chance to take off, at most one try every kRest seconds.
 */
#include "world/ai/BirdAIPolicy.h"

#include "engine/runtime/Runtime.h"
#include "world/characters/Bird.h"

namespace Zeph {

namespace {
constexpr float kRest = 2;  // seconds between two tries to fly
}  // namespace

BirdAIPolicy::BirdAIPolicy(RoleCharacter& role) : AIPolicy(role), bird(dynamic_cast<Bird*>(&role)) {}

void BirdAIPolicy::ThinkFunction() {
    if (CheckStatic()) return;
    if (timeInterval > 0 || aiRole.aiState != EAIState::静止) return;
    // Set before the draw, so a failed try waits too. Draws 51 to 99 succeed, 49 in 100.
    SetTimeInterval(kRest);
    if (Engine::Runtime::Get().GetRandom().Range(0, 100) >= 51) aiRole.SetAI(EAIState::移动);
}

}  // namespace Zeph
