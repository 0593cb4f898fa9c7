/*
 * Describes the setup record and its two enums to the engine's reflection, so that a stored record
 * can be turned into a SetupConfig. Each description is built once, on the first call, and later
 * calls return that same object. FileClasses gathers the three descriptions into one registry,
 * which ZephConfig::ImportConfigFile passes along when it reads the setup file.
 */
#include "core/startup/SetupConfig.h"

#include "data/DataEncoding.h"

namespace Zeph {

// The parameter has no name because its value is ignored: its type alone picks the overload, here
// and for EServerEnv below.
const Engine::ClassInfo& ReflectEnum(EVersion) {
    static const auto info = Engine::EnumClass("Zeph.EVersion", std::string(kGameLibrary));
    return *info;
}

const Engine::ClassInfo& ReflectEnum(EServerEnv) {
    static const auto info = Engine::EnumClass("Zeph.EServerEnv", std::string(kGameLibrary));
    return *info;
}

const Engine::ClassInfo& SetupConfig::StaticClass() {
    // The Field calls follow the order of the members in the class, which is the order of the
    // file. A member added to the class needs its own entry here, or the description does not know
    // it.
    static const auto info = Engine::RecordClass<SetupConfig>("Zeph.SetupConfig", std::string(kGameLibrary))
                                 .Field<&SetupConfig::testEnable>("testEnable")
                                 .Field<&SetupConfig::testInput>("testInput")
                                 .Field<&SetupConfig::allowDebug>("allowDebug")
                                 .Field<&SetupConfig::showGuide>("showGuide")
                                 .Field<&SetupConfig::handheldMode>("handheldMode")
                                 .Field<&SetupConfig::mobileMode>("mobileMode")
                                 .Field<&SetupConfig::openHotfix>("openHotfix")
                                 .Field<&SetupConfig::isTrc>("isTrc")
                                 .Field<&SetupConfig::forSteamDeckAudit>("forSteamDeckAudit")
                                 .Field<&SetupConfig::allowSteam>("allowSteam")
                                 .Field<&SetupConfig::allowEpic>("allowEpic")
                                 .Field<&SetupConfig::allowSendLog>("allowSendLog")
                                 .Field<&SetupConfig::allowCardGame>("allowCardGame")
                                 .Field<&SetupConfig::platform>("platform")
                                 .Field<&SetupConfig::versionId>("versionId")
                                 .Field<&SetupConfig::packageName>("packageName")
                                 .Field<&SetupConfig::gameVersion>("gameVersion")
                                 .Field<&SetupConfig::serverEnv>("serverEnv")
                                 .Field<&SetupConfig::titleIdForTransferringPs4>("titleIdForTransferringPs4")
                                 .Field<&SetupConfig::ossEndpoint>("ossEndpoint")
                                 .Field<&SetupConfig::ossBucket>("ossBucket")
                                 .Field<&SetupConfig::ossCaFile>("ossCaFile")
                                 .Field<&SetupConfig::hotUpdateUnpackLimit>("hotUpdateUnpackLimit")
                                 .Field<&SetupConfig::hotUpdateVersionFileLimit>("hotUpdateVersionFileLimit")
                                 .Field<&SetupConfig::hotUpdateTimeLimit>("hotUpdateTimeLimit")
                                 .Field<&SetupConfig::hotUpdateLowSpeed>("hotUpdateLowSpeed")
                                 .Field<&SetupConfig::hotUpdateLowSpeedTime>("hotUpdateLowSpeedTime")
                                 .Build();
    return *info;
}

const Engine::ClassRegistry& SetupConfig::FileClasses() {
    // The lambda fills a registry and hands it over complete, so no caller sees a half-filled one
    // and the static can be const.
    static const Engine::ClassRegistry registry = [] {
        Engine::ClassRegistry r;
        r.Add<SetupConfig>();
        // EVersion{} is 0, which is none of the named editions. That does no harm, since the
        // argument serves to choose the overload and nothing reads it.
        r.Add(ReflectEnum(EVersion{}));
        r.Add(ReflectEnum(EServerEnv{}));
        return r;
    }();
    return registry;
}

}  // namespace Zeph
