/*
 * Registers the boot scene as a callback that fills the scene when it is loaded; it holds runtime
 * by reference, so the runtime must outlive it.
 */
#include "app/BootScene.h"

#include "app/StartupWindow.h"
#include "core/loop/BootObjects.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace App {

void RegisterBootScene(Engine::Runtime& runtime) {
    runtime.GetScenes().Register(kBootScene, [&runtime](Engine::Scene& scene) {
        Zeph::CreateBootObjects(runtime.GetWorld(), &scene);
        CreateStartupWindow(runtime.GetWorld());
        return true;
    });
}

}  // namespace App
