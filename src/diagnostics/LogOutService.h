#pragma once
// The game's logging channel into the platform log, which the developer console captures in every
// build. Main thread.
//
//   Zeph::LogOutService::Instance().LogInfo("map loaded", Engine::LogType::Log);

#include <string>
#include <string_view>

#include "core/util/SingletonSceneComponent.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"

namespace Zeph {

class LogOutService : public Kestrel::SingletonSceneComponent<LogOutService> {
public:
    // An error, a warning or a plain entry for those three types; the others write nothing. The entry
    // is written before the call returns.
    void LogInfo(std::string_view text, Engine::LogType type);
    // A plain entry, only while ZephConfig::logDebug is set.
    void LogDebug(std::string_view text);

    // Writes the entry once when started; it never waits.
    Engine::Routine IELog(std::string text, Engine::LogType type);
};

}  // namespace Zeph
