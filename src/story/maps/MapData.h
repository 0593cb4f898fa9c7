#pragma once
// The root of the map file: the configuration of each map of the town.

#include <memory>

#include "core/Enums.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"
#include "story/maps/MapConfig.h"

namespace Zeph {

class MapData : public Engine::RecordOf<MapData> {
public:
    // The authoring tool's selection; not read.
    EGameMap selectedMap = EGameMap::None;
    int32_t objSelectedIndex = -1;
    Engine::Dictionary<EGameMap, std::shared_ptr<MapConfig>> dic;

    // Never null: a map the file lacks gets an empty configuration, which is kept, so every later
    // lookup of that map sees the same one.
    std::shared_ptr<MapConfig> GetMap(EGameMap map);

    static const Engine::ClassInfo& StaticClass();
    // Everything a map file may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
