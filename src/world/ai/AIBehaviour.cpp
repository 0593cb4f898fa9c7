/*
 * Builds the behaviour object for a role and an AI state, and holds the base steps that behaviours
 * share. Init goes through Make, which picks by state, and where the kind of role matters through
 * ByRole, which picks by character id; the result is handed to the role to own. The base hooks act
 * on the role through aiRole: a switch is asked of it, and ending stops its walk.
 */
#include "world/ai/AIBehaviour.h"

#include <memory>

#include "core/util/ZephHelper.h"
#include "engine/time/Time.h"
#include "world/ai/AIChat.h"
#include "world/ai/AIFollow.h"
#include "world/ai/AIMoving.h"
#include "world/ai/AIStatic.h"
#include "world/ai/AIStay.h"
#include "world/ai/BirdAIMoving.h"
#include "world/ai/BirdAIStay.h"
#include "world/ai/BusAIMoving.h"
#include "world/ai/BusAIStay.h"
#include "world/ai/CatAIMoving.h"
#include "world/ai/CatAIStay.h"
#include "world/ai/PasserbyAIChat.h"
#include "world/ai/PasserbyAIMoving.h"
#include "world/ai/PasserbyAIStay.h"
#include "world/ai/VehicleAIMoving.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

// The kind of role picks the behaviour: the bus, the bird and the cat by their own ids, then passers-by
// and other vehicles by their id ranges (so the bus never gets the traffic's), then anyone else.
template <class Bus, class Bird, class Cat, class Passerby, class Vehicle, class Other>
std::unique_ptr<AIBehaviour> ByRole(RoleCharacter& role) {
    const int32_t id = role.CharacterId();
    if (id == 1501) return std::make_unique<Bus>(role);
    if (id == 1101) return std::make_unique<Bird>(role);
    if (id == 11) return std::make_unique<Cat>(role);
    if (ZephHelper::IsPassersby(id)) return std::make_unique<Passerby>(role);
    if (ZephHelper::IsVehicle(id)) return std::make_unique<Vehicle>(role);
    return std::make_unique<Other>(role);
}

std::unique_ptr<AIBehaviour> Make(RoleCharacter& role, EAIState state) {
    switch (state) {
        case EAIState::静止:
            return std::make_unique<AIStatic>(role);
        case EAIState::跟随:
            return std::make_unique<AIFollow>(role);
        case EAIState::移动:
            return ByRole<BusAIMoving, BirdAIMoving, CatAIMoving, PasserbyAIMoving, VehicleAIMoving, AIMoving>(role);
        case EAIState::停留:
            // Vehicles share AIStay with ordinary roles here. The argument order must match
            // ByRole's parameters, because two swapped behaviours would still compile.
            return ByRole<BusAIStay, BirdAIStay, CatAIStay, PasserbyAIStay, AIStay, AIStay>(role);
        case EAIState::交谈:
            return ByRole<AIChat, AIChat, AIChat, PasserbyAIChat, AIChat, AIChat>(role);
        default:
            return nullptr;
    }
}

}  // namespace

AIBehaviour* AIBehaviour::Init(RoleCharacter& role, EAIState state) {
    std::unique_ptr<AIBehaviour> made = Make(role, state);
    return made ? role.AddAI(state, std::move(made)) : nullptr;
}

void AIBehaviour::SwitchBehaviour(EAIState state) {
    aiRole.SetAI(state);
}

void AIBehaviour::OnEnd() {
    // An override has to call this base version, as AIFollow does, or the role's walk is not
    // stopped.
    timeCount = 0;
    aiRole.StopMoving();
}

void AIBehaviour::MyUpdate() {
    // An override that does not call this leaves timeCount at 0, as AIFollow's does.
    timeCount += Engine::Time::DeltaTime();
}

}  // namespace Zeph
