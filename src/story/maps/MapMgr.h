#pragma once
// The map sub-manager: builds, changes and restores the maps of the town.

#include "core/Enums.h"
#include "story/SubMgr.h"

namespace Zeph {

class MapMgr : public SubMgr {
public:
    // The time of day of the maps to come; the previous one is kept.
    static void SetWeather(EMapWeather weather);

    static inline EGameMap lastMapId = EGameMap::None;
    static inline EGameMap nowMapId = EGameMap::None;
    static inline EMapWeather weatherCur = EMapWeather::白天;
    static inline EMapWeather weatherLast = EMapWeather::白天;
    // The current map is ready for play.
    static inline bool MapIsValid = false;
};

}  // namespace Zeph
