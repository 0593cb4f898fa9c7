/*
 * Sends both calls through IELog, a coroutine that picks the platform log function by type and
 * finishes without suspending.
 */
#include "diagnostics/LogOutService.h"

#include "core/startup/ZephConfig.h"

namespace Zeph {

void LogOutService::LogInfo(std::string_view text, Engine::LogType type) {
    // Copied into a string the coroutine owns, so the routine does not depend on the caller's
    // view.
    StartRoutine(IELog(std::string(text), type));
}

void LogOutService::LogDebug(std::string_view text) {
    if (ZephConfig::logDebug) LogInfo(text, Engine::LogType::Log);
}

Engine::Routine LogOutService::IELog(std::string text, Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error:
            Engine::Log::Error(std::move(text));
            break;
        case Engine::LogType::Warning:
            Engine::Log::Warning(std::move(text));
            break;
        case Engine::LogType::Log:
            Engine::Log::Info(std::move(text));
            break;
        case Engine::LogType::Assert:
        case Engine::LogType::Exception:
            break;
    }
    // Makes this function a coroutine; without it the body would have to return a Routine itself.
    co_return;
}

}  // namespace Zeph
