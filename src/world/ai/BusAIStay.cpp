/*
 * Stands the bus still for stayTime, then sends it off. The departure goes through SetAI with a
 * false flag, which BusAIMoving reads as driving away.
 */
#include "world/ai/BusAIStay.h"

#include "world/characters/Bus.h"

namespace Zeph {

namespace {
constexpr auto kStand = static_cast<EMotion>(0);
}  // namespace

BusAIStay::BusAIStay(RoleCharacter& role) : AIStay(role), bus(dynamic_cast<Bus*>(&role)) {}

void BusAIStay::OnStart() {
    AIStay::OnStart();
    aiRole.PlayMotion(kStand, 1);
}

void BusAIStay::MyUpdate() {
    AIStay::MyUpdate();
    if (timeCount > stayTime) {
        timeCount = 0;
        // Away from the stop.
        aiRole.SetAI(EAIState::移动, {false});
    }
}

}  // namespace Zeph
