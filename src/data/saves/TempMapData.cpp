/*
 * Describes the map snapshot to the reflection system by pairing each member with a name, in the
 * order the class declares them.
 */
#include "data/saves/TempMapData.h"

#include "data/DataEncoding.h"

namespace Zeph {

// Built once, on the first call, then shared. The name strings are separate from the members, so
// renaming a member leaves its registered name as it was, while a new member stays out of the
// description until it gets its own Field line.
const Engine::ClassInfo& TempMapData::StaticClass() {
    static const auto info = Engine::RecordClass<TempMapData>("Zeph.TempMapData", std::string(kGameLibrary))
                                 .Field<&TempMapData::cameraPos>("cameraPos")
                                 .Field<&TempMapData::roleList>("roleList")
                                 .Field<&TempMapData::objListNeedShow>("objListNeedShow")
                                 .Field<&TempMapData::cameraBind>("cameraBind")
                                 .Field<&TempMapData::bgmId>("bgmId")
                                 .Field<&TempMapData::nowMap>("nowMap")
                                 .Field<&TempMapData::nowWeather>("nowWeather")
                                 .Field<&TempMapData::mapMotion>("mapMotion")
                                 .Field<&TempMapData::followOperation>("followOperation")
                                 .Field<&TempMapData::cameraEffectList>("cameraEffectList")
                                 .Build();
    return *info;
}

}  // namespace Zeph
