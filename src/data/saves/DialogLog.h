#pragma once
// One line of a play-through's dialogue log: who spoke which dialogue row.

#include <cstdint>

#include "engine/reflect/Types.h"

namespace Zeph {

class DialogLog : public Engine::RecordOf<DialogLog> {
public:
    DialogLog() = default;
    DialogLog(int32_t characterId, uint32_t dialogId) : characterId(characterId), dialogId(dialogId) {}

    int32_t characterId = 0;
    uint32_t dialogId = 0;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
