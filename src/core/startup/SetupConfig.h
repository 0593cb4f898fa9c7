#pragma once
// The part of the configuration that varies per build, stored as "config.gdata". The members, in this
// order, are the file's format; members nothing reads stay because they are part of it.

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

    const std::string& GetPackageName() const { return packageName; }

    static const Engine::ClassInfo& StaticClass();
    // Everything a setup file may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
