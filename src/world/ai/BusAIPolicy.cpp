/*
 * Sends a static bus in to its stop once the map is valid and the wait is over.
 */
#include "world/ai/BusAIPolicy.h"

#include "story/maps/MapMgr.h"
#include "world/characters/Bus.h"

namespace Zeph {

BusAIPolicy::BusAIPolicy(RoleCharacter& role) : AIPolicy(role), bus(dynamic_cast<Bus*>(&role)) {}

void BusAIPolicy::ThinkFunction() {
    if (CheckStatic()) return;
    if ((bus && bus->isRunning) || !MapMgr::MapIsValid || timeInterval > 0) return;
    if (aiRole.aiState != EAIState::静止) return;
    // The next wait starts as the bus sets off, not when it is static again.
    SetTimeInterval(inactiveTime);
    // Towards the stop.
    aiRole.SetAI(EAIState::移动, {true});
}

}  // namespace Zeph
