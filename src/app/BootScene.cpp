#include "app/BootScene.h"

#include "core/ZephMain.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace App {

void RegisterBootScene(Engine::Runtime& runtime) {
    runtime.GetScenes().Register(kBootScene, [&runtime](Engine::Scene& scene) {
        Engine::World& world = runtime.GetWorld();
        world.CreateObject("Audio", nullptr, &scene);
        world.CreateObject("GoCache", nullptr, &scene);
        // Switched off while its fields are set, so its creation sees them.
        Engine::SceneObject& entry = world.CreateObject("Main", nullptr, &scene);
        entry.SetActive(false);
        entry.AddComponent<Zeph::ZephMain>().gameType = "ZephGame";
        entry.SetActive(true);
        return true;
    });
}

}  // namespace App
