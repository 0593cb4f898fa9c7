#pragma once
// The one engine instance of a process: owns every engine service and runs the frame loop. Game code
// reaches the services through Runtime::Get().

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/assets/AssetManager.h"
#include "engine/assets/BitmapFonts.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/io/UrlReader.h"
#include "engine/log/Log.h"
#include "engine/render/DebugLines.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Platform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/thread/MainThreadQueue.h"
#include "engine/thread/WorkerPool.h"
#include "engine/time/FrameClock.h"

namespace Engine {

struct RuntimeOptions {
    // Empty paths: no packaged folder, and preferences kept in memory only.
    Paths paths;
    bool echoLog = true;  // print the log stream to standard error
    int ioThreads = 2;
};

class Runtime {
public:
    Runtime(std::unique_ptr<Platform> platform, RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static Runtime* TryGet();

    LogStream& GetLog() { return log_; }
    FrameClock& GetClock() { return clock_; }
    RoutineScheduler& GetRoutines() { return routines_; }
    World& GetWorld() { return world_; }
    SceneRegistry& GetScenes() { return scenes_; }
    AssetManager& GetAssets() { return assets_; }
    BitmapFonts& GetBitmapFonts() { return bitmapFonts_; }
    ComponentRegistry& GetComponents() { return components_; }
    MainThreadQueue& GetMainQueue() { return mainQueue_; }
    WorkerPool& GetWorkers() { return *workers_; }
    Application& GetApplication() { return application_; }
    const Paths& GetPaths() const { return paths_; }
    UrlReader& GetUrls() { return urls_; }
    Preferences& GetPrefs() { return prefs_; }
    // "jar:file://" + application data path + "!/assets/" + suffix.
    std::string PackagedUrl(std::string_view suffix) const;
    Platform& GetPlatform() { return *platform_; }
    Input& GetInput() { return input_; }
    Templates& GetTemplates() { return templates_; }
    Random& GetRandom() { return random_; }
    DebugLines& GetDebugLines() { return debugLines_; }

    // One frame, in the engine's fixed order. Where the platform asks for it, the frame first waits for
    // the I/O started before it, then hands the completions over in the order the I/O was asked for.
    void RunFrame();
    // Frames until a quit request, the platform's close request or the frame limit; then shuts down.
    void Run(std::optional<uint64_t> frameLimit = std::nullopt);
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);
    // Quit callbacks, then every object destroyed. Safe to call twice.
    void Shutdown();

private:
    std::unique_ptr<Platform> platform_;
    Paths paths_;
    LogStream log_;
    FrameClock clock_;
    MainThreadQueue mainQueue_;
    const bool framesWaitForIo_;
    std::unique_ptr<WorkerPool> workers_;
    RoutineScheduler routines_{clock_};
    World world_{clock_, routines_};
    SceneRegistry scenes_{world_, clock_};
    AssetManager assets_;
    BitmapFonts bitmapFonts_;
    ComponentRegistry components_;
    Templates templates_{world_, components_, assets_};
    Input input_;
    Application application_;
    UrlReader urls_;
    Preferences prefs_;
    Random random_{platform_->RandomSeed()};
    DebugLines debugLines_;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
};

}  // namespace Engine
