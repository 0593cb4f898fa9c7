/*
 * Fills in and describes the header of a save slot. UpdateInfo stamps it with place, weather,
 * package name and local time before the slot is stored, and leaves the id and the day alone.
 * StaticClass binds each field to the name under which reflection knows it.
 */
#include "data/saves/SaveFileInfo.h"

#include "core/startup/ZephConfig.h"
#include "data/DataEncoding.h"
#include "engine/time/Time.h"

namespace Zeph {

const Engine::ClassInfo& ReflectEnum(ESavetype) {
    static const auto info = Engine::EnumClass("Zeph.ESavetype", std::string(kGameLibrary));
    return *info;
}

void SaveFileInfo::UpdateInfo(EGameMap map, EMapWeather weather) {
    eGameMap = map;
    eMapWeather = weather;
    // Without a setup config the name is cleared, not kept, so the header cannot carry the package
    // name of an earlier call.
    packageName =
        ZephConfig::setupConfig ? std::optional(ZephConfig::setupConfig->packageName) : std::nullopt;
    time = Engine::Time::LocalNow();
}

const Engine::ClassInfo& SaveFileInfo::StaticClass() {
    static const auto info = Engine::RecordClass<SaveFileInfo>("Zeph.SaveFileInfo", std::string(kGameLibrary))
                                 .Field<&SaveFileInfo::id>("id")
                                 .Field<&SaveFileInfo::time>("time")
                                 .Field<&SaveFileInfo::name>("name")
                                 .Field<&SaveFileInfo::savetype>("savetype")
                                 .Field<&SaveFileInfo::packageName>("packageName")
                                 .Field<&SaveFileInfo::day>("day")
                                 .Field<&SaveFileInfo::eGameMap>("eGameMap")
                                 .Field<&SaveFileInfo::eMapWeather>("eMapWeather")
                                 .Build();
    return *info;
}

}  // namespace Zeph
