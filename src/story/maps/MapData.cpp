/*
 * Hands out map configurations from one dictionary and describes the map file's classes to the
 * reflection system. GetMap fills gaps in the dictionary as they are asked for, while the class
 * descriptions are built once and shared.
 */
#include "story/maps/MapData.h"

#include "data/DataEncoding.h"

namespace Zeph {

std::shared_ptr<MapConfig> MapData::GetMap(EGameMap map) {
    // A reference into dic, so the assignment below stores the new configuration there; an entry
    // that holds null is replaced too.
    std::shared_ptr<MapConfig>& config = dic[map];
    if (!config) config = std::make_shared<MapConfig>(map);
    return config;
}

const Engine::ClassInfo& MapData::StaticClass() {
    static const auto info = Engine::RecordClass<MapData>("Zeph.MapData", std::string(kGameLibrary))
                                 .Field<&MapData::selectedMap>("selectedMap")
                                 .Field<&MapData::objSelectedIndex>("objSelectedIndex")
                                 .Field<&MapData::dic>("dic")
                                 .Build();
    return *info;
}

const Engine::ClassRegistry& MapData::FileClasses() {
    // The lambda fills the registry on the first call, before it becomes const.
    static const Engine::ClassRegistry registry = [] {
        Engine::ClassRegistry r;
        r.Add<MapData>();
        r.Add<MapConfig>();
        r.Add<MapObj>();
        r.Add<CycleSetting>();
        r.Add<SVector2>();
        r.Add<SVector3>();
        r.Add(ReflectEnum(EGameMap{}));
        r.Add(ReflectEnum(EObjectId{}));
        return r;
    }();
    return registry;
}

}  // namespace Zeph
