#pragma once
// The placements of one character, in authoring order.

#include <cstdint>
#include <memory>

#include "engine/reflect/Types.h"
#include "story/maps/NpcPosition.h"

namespace Zeph {

class NpcConfig : public Engine::RecordOf<NpcConfig> {
public:
    int32_t selectedIndex = 0;  // the authoring tool's selection; not read
    Engine::List<std::shared_ptr<NpcPosition>> pos;

    // The smallest positive id no placement uses.
    int32_t GetNewId() const;
    // The first placement with the id; null when none.
    std::shared_ptr<NpcPosition> GetById(int32_t id) const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
