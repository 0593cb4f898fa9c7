#pragma once
// What the dialogue screen asks of the HUD for each line: whose portrait to show, with which face.

#include <cstdint>

#include "world/characters/portrait/EDialogueExpress.h"

namespace Zeph {

struct PortraitExpress {
    PortraitExpress(int32_t characterId, EDialogueExpress express)
        : characterId(characterId), express(express) {}

    int32_t characterId;  // 0 or less: nobody
    EDialogueExpress express;
};

}  // namespace Zeph
