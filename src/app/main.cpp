// zeph-game: runs the game in a window when a display is available, headless otherwise.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/BootScene.h"
#include "app/StartupWindow.h"
#include "core/startup/ZephConfig.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/input/KeyScript.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace {

// The build lays the packaged folder out at a fixed place relative to the binary, so the game finds it
// whatever the working directory is.
std::string DefaultDataPath(const char* argv0) {
    std::error_code ec;
    // On Linux this link leads to the running binary itself. argv0 is only the fallback, resolved
    // against the working directory.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return (exe.parent_path() / ZEPH_PACKAGE_FROM_BINARY).lexically_normal().string();
}

// Only tells whether one of the variables is set, even to an empty text; whether a window can be
// had shows when SdlPlatform::Create runs.
bool DisplayAvailable() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// A window where a display answers; headless otherwise, saying why.
std::unique_ptr<Engine::Platform> MakePlatform(const App::AppOptions& options, Engine::SdlPlatform*& windowed) {
    // windowed is a borrowed pointer to the returned platform, and null exactly when that platform
    // is headless; Direct and main rely on this.
    windowed = nullptr;
    if (!options.headless && DisplayAvailable()) {
        Engine::SdlOptions sdl;
        const App::WindowChoice window = App::NewSettingsWindow();
        // A choice left empty keeps the default of SdlOptions.
        if (window.mode) sdl.window.mode = *window.mode;
        if (window.size) sdl.window.size = *window.size;
        sdl.keepFrames = !options.screenshotPath.empty();
        if (App::ScriptedRun(options)) sdl.steppedFrameTime = options.frameTime;
        auto platform = Engine::SdlPlatform::Create(sdl);
        if (platform) {
            // The pointer is taken before the move, which hands over ownership but leaves the
            // object where it is.
            windowed = platform.value().get();
            return std::move(platform.value());
        }
        Engine::Log::Warning("No window (" + platform.error() + "): running headless");
    }
    return std::make_unique<Engine::HeadlessPlatform>(options.frameTime);
}

// The script and the frames to save go to whichever backend runs; a headless run has no pictures.
Engine::Status Direct(Engine::Platform& platform, Engine::SdlPlatform* windowed,
                      const App::AppOptions& options, Engine::KeyScript keys) {
    if (!windowed) {
        if (!options.frameShots.empty())
            return Engine::Error{"--screenshot-at needs a window: a headless run shows no frames"};
        // The cast holds because MakePlatform returns a HeadlessPlatform whenever windowed is
        // null.
        static_cast<Engine::HeadlessPlatform&>(platform).Play(std::move(keys));
        return Engine::Ok();
    }
    windowed->Play(std::move(keys));
    for (const App::FrameShot& shot : options.frameShots) windowed->ShootAt(shot.frame, shot.path);
    return Engine::Ok();
}

Engine::RuntimeOptions RuntimeOptionsFor(const Engine::Paths& paths) {
    Engine::RuntimeOptions options;
    options.paths = paths;
    return options;
}

}  // namespace

// Options, paths and the key script are checked before the platform is made, so a mistake there
// opens no window. Exit code 2 means the run was refused before it began, 1 that it ended but a
// picture could not be saved.
int main(int argc, char** argv) {
    auto parsed = App::ParseOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "zeph-game: %s\n%s", parsed.error().c_str(), App::Usage());
        return 2;
    }
    App::AppOptions& options = parsed.value();
    if (options.help) {
        std::fputs(App::Usage(), stdout);
        return 0;
    }

    // Packaged URLs need absolute paths.
    Engine::Paths paths;
    // The filesystem calls given ec report failure through it and return false or an empty path
    // instead of throwing. ec itself is not read: the folder check below decides.
    std::error_code ec;
    paths.applicationData =
        options.dataPath.empty() ? DefaultDataPath(argv[0]) : std::filesystem::absolute(options.dataPath, ec).string();
    if (!std::filesystem::is_directory(std::filesystem::path(paths.applicationData) / "assets", ec)) {
        std::fprintf(stderr,
                     "zeph-game: no packaged data in %s (it has no assets/ folder); pass --data with the "
                     "folder that holds assets/\n",
                     paths.applicationData.c_str());
        return 2;
    }
    if (options.persistentPath.empty()) {
        auto persistent = Engine::Paths::DefaultPersistent();
        if (!persistent) {
            std::fprintf(stderr, "zeph-game: %s; pass --persistent\n", persistent.error().c_str());
            return 2;
        }
        paths.persistentData = persistent.value();
    } else {
        paths.persistentData = std::filesystem::absolute(options.persistentPath, ec).string();
    }

    if (!options.setupPath.empty()) {
        if (!std::filesystem::is_regular_file(options.setupPath, ec)) {
            std::fprintf(stderr, "zeph-game: --setup: no file %s\n", options.setupPath.c_str());
            return 2;
        }
        // Stored before the runtime exists, and made absolute so that a later change of the
        // working directory does not matter.
        Zeph::ZephConfig::setupFile = std::filesystem::absolute(options.setupPath, ec).string();
    }

    // Stays empty without --keys and is handed to the platform all the same.
    Engine::KeyScript keys;
    if (!options.keysPath.empty()) {
        auto loaded = Engine::KeyScript::Load(options.keysPath);
        if (!loaded) {
            std::fprintf(stderr, "zeph-game: --keys: %s\n", loaded.error().c_str());
            return 2;
        }
        keys = std::move(loaded.value());
    }

    Engine::SdlPlatform* windowed = nullptr;
    auto platform = MakePlatform(options, windowed);
    if (auto directed = Direct(*platform, windowed, options, std::move(keys)); !directed) {
        std::fprintf(stderr, "zeph-game: %s\n", directed.error().c_str());
        return 2;
    }
    // Ownership of the platform moves into the runtime here, so windowed, which is used again
    // after Run, depends on runtime still being alive.
    Engine::Runtime runtime(std::move(platform), RuntimeOptionsFor(paths));

    // The load below asks for the scene by name, so it has to be registered first.
    App::RegisterBootScene(runtime);
    runtime.GetScenes().LoadAsync(App::kBootScene);
    runtime.Run(options.frameLimit);
    if (!options.screenshotPath.empty()) {
        // Unlike --screenshot-at, which Direct refuses up front, --screenshot in a headless run is
        // reported only now, after the whole run, with exit code 1.
        const auto saved = windowed ? windowed->SaveLastFrame(options.screenshotPath)
                                    : Engine::Status(Engine::Error{"a headless run shows no frames"});
        if (!saved) {
            std::fprintf(stderr, "zeph-game: no screenshot: %s\n", saved.error().c_str());
            return 1;
        }
    }
    if (windowed) {
        if (const auto shots = windowed->Screenshots(); !shots) {
            std::fprintf(stderr, "zeph-game: no screenshot: %s\n", shots.error().c_str());
            return 1;
        }
    }
    return 0;
}
