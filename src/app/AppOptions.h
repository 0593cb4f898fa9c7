#pragma once
// Command-line options of zeph-game.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace App {

struct AppOptions {
    bool headless = false;
    std::string dataPath;        // folder holding assets/; default: the packaged folder the build made
    std::string persistentPath;  // default: $XDG_DATA_HOME/zeph
    std::optional<uint64_t> frameLimit;
    float frameTime = 1.0f / 60.0f;  // headless frame time
    std::string screenshotPath;      // windowed runs: the last presented frame is saved there as PNG
    bool help = false;
};

Engine::Result<AppOptions> ParseOptions(int argc, char** argv);
const char* Usage();

}  // namespace App
