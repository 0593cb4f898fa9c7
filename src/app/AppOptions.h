#pragma once
// Command-line options of zeph-game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace App {

// A frame of a windowed run to save as a PNG picture, counted from 1.
struct FrameShot {
    uint64_t frame = 0;
    std::string path;
    bool operator==(const FrameShot&) const = default;
};

struct AppOptions {
    bool headless = false;
    std::string dataPath;        // folder holding assets/; default: the packaged folder the build made
    std::string persistentPath;  // default: $XDG_DATA_HOME/zeph
    std::string setupPath;       // a setup file read instead of the packaged one (tests: the update server)
    std::optional<uint64_t> frameLimit;
    // Headless frames always last this long; windowed ones do in scripted runs (keys or frame shots), so
    // their frame numbers match a headless run's.
    float frameTime = 1.0f / 60.0f;
    std::string screenshotPath;  // windowed runs: the last presented frame is saved there as PNG
    std::string keysPath;        // a key script played on its frames
    std::vector<FrameShot> frameShots;
    bool help = false;
};

Engine::Result<AppOptions> ParseOptions(int argc, char** argv);
// Windowed frames step like headless ones.
inline bool ScriptedRun(const AppOptions& options) {
    return !options.keysPath.empty() || !options.frameShots.empty();
}
const char* Usage();

}  // namespace App
