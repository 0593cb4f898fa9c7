/*
 * Turns a screen position, the mouse position or the position of touch 0 into a world point whose
 * z is mapZ; with no main camera, x and y pass through unconverted.
 */
#include "core/startup/ZephConfig.h"
#include "engine/physics/Camera.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

Engine::Vector3 ZephConfig::ChangeScreenWordPos(const Engine::Vector2& screen) {
    const Engine::Camera* camera = Engine::Camera::Main();
    Engine::Vector3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, mapZ})
                                   : Engine::Vector3(screen.x, screen.y, 0.0f);
    // Set on both paths: the fallback above carries z 0, and the camera's result is pinned to
    // exactly mapZ.
    world.z = mapZ;
    return world;
}

Engine::Vector3 ZephConfig::GetMouseWordPos() {
    return ChangeScreenWordPos(Engine::Runtime::Get().GetInput().MousePosition());
}

Engine::Vector3 ZephConfig::GetTouchWordPos() {
    return ChangeScreenWordPos(Engine::Runtime::Get().GetInput().GetTouch(0).position);
}

}  // namespace Zeph
