/*
 * Remembers ids in a plain list, where Add checks IsUsed first to keep them unique.
 */
#pragma once
// The dialogue rows already shown, each once.

#include <algorithm>
#include <cstdint>

#include "engine/reflect/Types.h"

namespace Zeph {

class CheckDialogInfo : public Engine::RecordOf<CheckDialogInfo> {
public:
    Engine::List<uint32_t> usedList;

    // Searches linearly, so the cost grows with the number of ids stored.
    bool IsUsed(uint32_t id) const {
        return std::find(usedList.begin(), usedList.end(), id) != usedList.end();
    }
    void Add(uint32_t id) {
        if (!IsUsed(id)) usedList.push_back(id);
    }

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
