#pragma once
// The game's global configuration and shared state: static fields read and written on the main thread.

namespace Zeph {

class ZephConfig {
public:
    // Debug log lines are written; test builds switch it on.
    static bool logDebug;
    // The setup file's test-build switch; off until the setup file says otherwise.
    static bool testEnable;

    static bool EnableTest() { return testEnable; }
};

}  // namespace Zeph
