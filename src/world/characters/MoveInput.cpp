/*
 * Gates the move axis for the movement states.
 */
#include "world/characters/MoveInput.h"

#include <cmath>

#include "core/startup/ZephConfig.h"
#include "story/maps/MapMgr.h"
#include "ui/InputService.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

float MoveInput::Axis() {
    if (!MapMgr::MapIsValid || !ZephConfig::IsPlayerControllable) return 0;
    return InputService::GetMoveH();
}

bool MoveInput::Steered(const RoleCharacter& role) {
    // The magnitude counts, so both directions steer, but an axis exactly at the threshold does
    // not.
    return role.allowControl && std::fabs(Axis()) > ZephConfig::JoystickThreashold;
}

}  // namespace Zeph
