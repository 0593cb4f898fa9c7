#include "app/BootScene.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace App {

void RegisterBootScene(Engine::Runtime& runtime) {
    runtime.GetScenes().Register(kBootScene, [&runtime](Engine::Scene& scene) {
        Engine::World& world = runtime.GetWorld();
        world.CreateObject("Audio", nullptr, &scene);
        world.CreateObject("GoCache", nullptr, &scene);
        return true;
    });
}

}  // namespace App
