#pragma once
// The story tasks' lines on the game's log.

#include <string_view>

#include "diagnostics/LogOutService.h"

namespace Zeph {

inline void TaskInfo(std::string_view text) {
    LogOutService::Instance().LogInfo(text, Engine::LogType::Log);
}
inline void TaskDebug(std::string_view text) {
    LogOutService::Instance().LogDebug(text);
}

}  // namespace Zeph
