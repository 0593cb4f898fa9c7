/*
 * Checks one shared atomic flag per call and, while it is set, passes the message to the matching
 * KSConsole function; otherwise the message is dropped, not kept for later.
 */
#include "diagnostics/KSLogger.h"

#include "diagnostics/KSConsole.h"

namespace Kestrel {

std::atomic<bool> KSLogger::_enable{true};

bool KSLogger::Enable() {
    return _enable;
}

void KSLogger::Enable(bool enable) {
    _enable = enable;
}

void KSLogger::Log(LogText message) {
    if (_enable) KSConsole::Log(message);
}

void KSLogger::LogError(LogText message) {
    if (_enable) KSConsole::LogError(message);
}

void KSLogger::LogWarning(LogText message) {
    if (_enable) KSConsole::LogWarning(message);
}

}  // namespace Kestrel
