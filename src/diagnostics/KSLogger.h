#pragma once
// The framework's logging channel into the developer console. One switch, Enable, turns every call
// off; the console's capture of the platform log goes on regardless. Any thread.

#include <atomic>

#include "diagnostics/LogText.h"

namespace Kestrel {

class KSLogger {
public:
    static bool Enable();
    static void Enable(bool enable);

    static void Log(LogText message);
    static void LogError(LogText message);
    static void LogWarning(LogText message);

private:
    static std::atomic<bool> _enable;
};

}  // namespace Kestrel
