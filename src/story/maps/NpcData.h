#pragma once
// The root of the NPC file: every character's placements, keyed by character id.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"
#include "story/maps/NpcConfig.h"

namespace Zeph {

class NpcData : public Engine::RecordOf<NpcData> {
public:
    int32_t selectedCharacter = 0;  // the authoring tool's selection; not read
    Engine::Dictionary<int32_t, std::shared_ptr<NpcConfig>> data;

    // Null when the character has no placements.
    std::shared_ptr<NpcConfig> GetNpcConfig(int32_t characterId) const;
    // Every placement on that map at that time of day on that day: characters in stored order, each
    // one's placements in its order.
    std::vector<std::shared_ptr<NpcPosition>> GetAllNpcPos(EGameMap map, EMapWeather weather, EDay day) const;

    static const Engine::ClassInfo& StaticClass();
    // Everything an NPC file may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
