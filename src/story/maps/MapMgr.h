#pragma once
// The map sub-manager: builds, changes and restores the maps of the town.

#include "story/SubMgr.h"

namespace Zeph {

class MapMgr : public SubMgr {
public:
    // The current map is ready for play.
    static inline bool MapIsValid = false;
};

}  // namespace Zeph
