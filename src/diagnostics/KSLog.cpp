/*
 * Hands messages straight to KSLogger and keeps no state, so that class's switch decides whether
 * they reach the console.
 */
#include "diagnostics/KSLog.h"

#include "diagnostics/KSLogger.h"

namespace Kestrel {

void KSLog::LogMsg(LogText text, LoggerFile) {
    KSLogger::Log(text);
}

void KSLog::LogWarning(LogText text, LoggerFile) {
    KSLogger::LogWarning(text);
}

void KSLog::LogError(LogText text, LoggerFile) {
    KSLogger::LogError(text);
}

void KSLog::LogException(const std::exception& exception, LoggerFile) {
    KSLogger::Log(exception.what());
}

void KSLog::LogErrorInEitorPack(LogText, LoggerFile) {}

}  // namespace Kestrel
