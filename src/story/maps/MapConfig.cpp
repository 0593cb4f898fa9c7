/*
 * Describes the fields of a map's configuration to the reflection system, each under a text name
 * and on top of what ClonableObject registers. It is data description only; no map is loaded or
 * changed here.
 */
#include "story/maps/MapConfig.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& MapConfig::StaticClass() {
    // Built on the first call and kept for the life of the program, so later calls hand out the
    // same object.
    static const auto info = Engine::RecordClass<MapConfig>("Zeph.MapConfig", std::string(kGameLibrary))
                                 .Base<ClonableObject>()
                                 .Field<&MapConfig::mapId>("mapId")
                                 .Field<&MapConfig::objList>("objList")
                                 .Field<&MapConfig::cycleSetting>("cycleSetting")
                                 .Field<&MapConfig::objPaths>("objPaths")
                                 .Field<&MapConfig::rect>("rect")
                                 .Field<&MapConfig::defaultCameraPos>("defaultCameraPos")
                                 .Field<&MapConfig::mapBgPos>("mapBgPos")
                                 .Field<&MapConfig::mapHeight>("mapHeight")
                                 .Field<&MapConfig::mapWidth>("mapWidth")
                                 .Field<&MapConfig::maxX>("maxX")
                                 .Build();
    return *info;
}

}  // namespace Zeph
