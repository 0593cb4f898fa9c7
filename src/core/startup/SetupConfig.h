#pragma once
// The part of the configuration that varies per build, stored as "config.gdata". The members, in this
// order, are the file's format; members nothing reads stay because they are part of it. The resource
// update's storage and limits came last and are optional: null or 0, or missing from an older file,
// leaves the game's default in ZephConfig. Files of either shape read both here and with the standard
// serialiser, which passes over members its class lacks.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"

namespace Zeph {

// The edition of the build; the settings save keeps a copy.
enum class EVersion : int32_t {
    Full = 1,
};
const Engine::ClassInfo& ReflectEnum(EVersion);

// Its value's name is a folder of the resource-update address.
enum class EServerEnv : int32_t {
    Prd = 0,
    Dev = 1,
};
const Engine::ClassInfo& ReflectEnum(EServerEnv);

class SetupConfig : public Engine::RecordOf<SetupConfig> {
public:
    bool testEnable = false;
    bool testInput = false;
    bool allowDebug = false;
    bool showGuide = true;
    bool handheldMode = false;
    bool mobileMode = false;
    bool openHotfix = false;
    bool isTrc = false;
    bool forSteamDeckAudit = false;
    bool allowSteam = false;
    bool allowEpic = false;
    bool allowSendLog = false;
    bool allowCardGame = false;
    std::optional<std::string> platform;
    std::optional<std::string> versionId;
    std::string packageName;
    EVersion gameVersion{};
    EServerEnv serverEnv = EServerEnv::Prd;
    std::optional<std::vector<std::string>> titleIdForTransferringPs4;
    // The storage host (with ":port" when it is not 443), its bucket, and the certificates its chain
    // must lead to (empty: the system's store).
    std::optional<std::string> ossEndpoint;
    std::optional<std::string> ossBucket;
    std::optional<std::string> ossCaFile;
    // Bytes: the most one update may unpack, and the longest version file.
    int64_t hotUpdateUnpackLimit = 0;
    int64_t hotUpdateVersionFileLimit = 0;
    // Seconds one download may take; the lowest speed in bytes a second, held for the given seconds.
    int32_t hotUpdateTimeLimit = 0;
    int32_t hotUpdateLowSpeed = 0;
    int32_t hotUpdateLowSpeedTime = 0;

    const std::string& GetPackageName() const { return packageName; }

    static const Engine::ClassInfo& StaticClass();
    // Everything a setup file may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
