#include "app/StartupWindow.h"

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/saves/SaveService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace App {

std::optional<Engine::WindowMode> WindowModeOf(Zeph::EWindowMode mode) {
    switch (mode) {
        case Zeph::EWindowMode::全屏模式:
            return Engine::WindowMode::FullScreen;
        case Zeph::EWindowMode::窗口模式:
            return Engine::WindowMode::Windowed;
        case Zeph::EWindowMode::无边框窗口模式:
            return Engine::WindowMode::Borderless;
    }
    return std::nullopt;
}

WindowChoice NewSettingsWindow() {
    const Zeph::SystemSave settings;
    WindowChoice choice{WindowModeOf(settings.windowMode), std::nullopt};
    if (const auto size = Zeph::ZephHelper::ParseWindowSize(settings.windowSize))
        choice.size = Engine::Resolution{(*size)[0], (*size)[1]};
    return choice;
}

void StartupWindow::OnFrame() {
    if (!Zeph::ZephConfig::loadedSave) return;
    const Zeph::SystemSave& save = Zeph::SaveService::SystemSave();
    Engine::Platform& platform = Engine::Runtime::Get().GetPlatform();
    // The size first: it is the window's size whenever it leaves full screen.
    if (const auto size = Zeph::ZephHelper::ParseWindowSize(save.windowSize))
        platform.SetWindowSize({(*size)[0], (*size)[1]});
    if (const auto mode = WindowModeOf(save.windowMode)) platform.SetWindowMode(*mode);
    Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject());
}

void CreateStartupWindow(Engine::World& world) {
    Engine::SceneObject& object = world.CreateObject("StartupWindow");
    object.AddComponent<StartupWindow>();
    world.KeepAlive(object);
}

}  // namespace App
