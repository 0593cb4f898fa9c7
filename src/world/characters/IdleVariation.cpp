/*
 * Picks and plays the motion that follows a completed idle animation. A role's NextIdle looks up
 * its table through IdleAfter, and IdleVarying hands the result to PlayIdleAfter, which does
 * nothing without a motion or a skeletal model.
 */
#include "world/characters/IdleVariation.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace Zeph {

Engine::Random& GameRandom() {
    return Engine::Runtime::Get().GetRandom();
}

bool RollIdleVariant() {
    return GameRandom().Range(0, 10) <= 2;
}

std::optional<EMotion> IdleAfter(std::span<const IdleVariant> table, std::string_view completed) {
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const IdleVariant& v) { return v.completed == completed; });
    // A row without a roll draws no random number.
    if (row == table.end() || (row->roll && !RollIdleVariant())) return std::nullopt;
    return static_cast<EMotion>(row->next);
}

void PlayIdleAfter(RoleCharacter& role, std::string_view completed, std::optional<EMotion> next) {
    if (!next) return;
    if (ModelRig2D* rig = role.modelRig2D.Get()) rig->PlayMotionOfSameModel(completed, *next, 1);
}

}  // namespace Zeph
