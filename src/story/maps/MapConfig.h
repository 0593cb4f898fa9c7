#pragma once
// One map of the map file: the objects placed on it and its size. The game reads the objects, the
// background's depth and the width; the rest is the authoring tool's.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "data/saves/SVector2.h"
#include "data/saves/SVector3.h"
#include "engine/reflect/Types.h"
#include "story/maps/CycleSetting.h"
#include "story/maps/MapObj.h"
#include "story/movies/ClonableObject.h"

namespace Zeph {

class MapConfig : public Engine::RecordOf<MapConfig, ClonableObject> {
public:
    MapConfig() = default;
    explicit MapConfig(EGameMap map) : mapId(map) {}

    EGameMap mapId = EGameMap::None;
    Engine::List<std::shared_ptr<MapObj>> objList;
    std::shared_ptr<CycleSetting> cycleSetting = std::make_shared<CycleSetting>();  // not read
    Engine::List<std::string> objPaths;                                             // not read
    SVector2 rect;                                                                  // not read
    // Not read: the camera starts where the map's preset says.
    SVector3 defaultCameraPos;
    // Its z is the depth of the map plane.
    SVector3 mapBgPos;
    int32_t mapHeight = 0;  // pixels; not read
    int32_t mapWidth = 0;   // pixels
    float maxX = 0;         // not read

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
