#pragma once
// A click probe nothing registers with the game loop: on a left release over no UI widget it casts from
// the main camera through the mouse and keeps the ray and what it hit.

#include <optional>

#include "core/loop/IGameSubSystem.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class Camera;
}

namespace Kestrel {

class RaycastObject final : public IGameSubSystem {
public:
    // Made on first call.
    static RaycastObject& GetInstance();

    void update(float deltaTime) override;
    void fixUpdate(float) override {}
    void init() override {}
    void lateUpdate(float) override {}
    void regEvent() override {}
    void removeEvent() override {}
    void resetWhenBackToLogin() override {}
    void shutdown() override {}
    void onPause() override {}
    void onResume() override {}

    Engine::Camera* _camera = nullptr;
    std::optional<Engine::RaycastHit> hit;
    Engine::Ray ray;
    static inline bool _checkMove = false;
};

}  // namespace Kestrel
