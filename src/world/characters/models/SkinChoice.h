#pragma once
// Which lighting look a model takes on a map at a time of day: the home map also asks the desk lamp and
// its own animation state, which overcast weather at home can leave lit.

#include <cstdint>

#include "core/Enums.h"
#include "world/WorldEnums.h"

namespace Zeph {

// `weather` is the map's raw weather value: one outside the four looks gives day.
ESkin ChooseSkin(EGameMap map, int32_t weather, int32_t lampState, int32_t mapMotion);

}  // namespace Zeph
