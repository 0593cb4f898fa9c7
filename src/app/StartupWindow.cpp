/*
 * Sets the window from the settings in two steps: NewSettingsWindow reads a default record for the
 * opening window, and the component waits frame by frame until the save has loaded, applies it
 * once and destroys its own object.
 */
#include "app/StartupWindow.h"

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/saves/SaveService.h"
#include "data/saves/ScreenSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace App {

WindowChoice NewSettingsWindow() {
    const Zeph::SystemSave settings;
    WindowChoice choice{Zeph::WindowModeOf(settings.windowMode), std::nullopt};
    // A size text that does not parse leaves size empty, so the caller keeps its own default.
    if (const auto size = Zeph::ZephHelper::ParseWindowSize(settings.windowSize))
        choice.size = Engine::Resolution{(*size)[0], (*size)[1]};
    return choice;
}

void StartupWindow::OnFrame() {
    if (!Zeph::ZephConfig::loadedSave) return;
    Zeph::SaveService::Instance().SetScreen();
    Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject());
}

void CreateStartupWindow(Engine::World& world) {
    Engine::SceneObject& object = world.CreateObject("StartupWindow");
    object.AddComponent<StartupWindow>();
    world.KeepAlive(object);
}

}  // namespace App
