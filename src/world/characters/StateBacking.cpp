/*
 * Holds a role in its backing motion, moving it by the scripted speed and leaving once that speed
 * is zero or the backwards flag drops.
 */
#include "world/characters/StateBacking.h"

#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {
constexpr int32_t kBackingWalk = 181;
}  // namespace

void StateBacking::OnStart() {
    StateHandler::OnStart();
    DisplayShadow(kShadowSide);
}

void StateBacking::OnStop() {
    StateHandler::OnStop();
    DisplayShadow(kNoShadow);
}

void StateBacking::OnMotion() {
    roleCharacter.PlayMotion(static_cast<EMotion>(kBackingWalk), 1);
}

// The zero-speed test comes first, so a stopped role idles even while ForceBackwards is still set.
void StateBacking::MyUpdate() {
    if (roleCharacter.speedHorizontal == 0)
        Idle();
    else if (roleCharacter.ForceBackwards)
        HandleMove(roleCharacter.speedHorizontal, false);
    else
        SwitchTo(ERoleState::行走);
}

}  // namespace Zeph
