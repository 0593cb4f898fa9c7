/*
 * Prepares a world for the game and starts it. Component types and layer names are set up before
 * any object is made, then the objects "Audio", "GoCache" and "Main" are created. "Main" carries
 * ZephMain, whose reference goes back to the caller.
 */
#include "core/loop/BootObjects.h"

#include "core/loop/GameComponents.h"
#include "core/loop/GameLayers.h"
#include "core/loop/ZephMain.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace Zeph {

ZephMain& CreateBootObjects(Engine::World& world, Engine::Scene* scene) {
    RegisterGameComponents(Engine::Runtime::Get().GetComponents());
    NameGameLayers(world.GetPhysics().GetLayers());
    world.CreateObject("Audio", nullptr, scene);
    world.CreateObject("GoCache", nullptr, scene);
    // Switched off while its fields are set, so its creation sees them.
    Engine::SceneObject& entry = world.CreateObject("Main", nullptr, scene);
    entry.SetActive(false);
    ZephMain& main = entry.AddComponent<ZephMain>();
    // Any other field that ZephMain reads on creation also has to be set before the
    // SetActive(true) that follows.
    main.gameType = "ZephGame";
    entry.SetActive(true);
    return main;
}

}  // namespace Zeph
