#pragma once
// A thin forwarder to KSLogger with a category argument, which it ignores.

#include <exception>

#include "diagnostics/LogText.h"
#include "diagnostics/LoggerFile.h"

namespace Kestrel {

class KSLog {
public:
    static void LogMsg(LogText text, LoggerFile file = LF_DEFAULT);
    static void LogWarning(LogText text, LoggerFile file = LF_DEFAULT);
    static void LogError(LogText text, LoggerFile file = LF_DEFAULT);
    // The exception's message as an ordinary line, not as an error.
    static void LogException(const std::exception& exception, LoggerFile file = LF_DEFAULT);
    // Does nothing.
    static void LogErrorInEitorPack(LogText text, LoggerFile file = LF_DEFAULT);
};

}  // namespace Kestrel
