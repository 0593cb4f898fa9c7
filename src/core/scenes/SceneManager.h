#pragma once
// The base of a scene's manager: a mediator named "SceneManager", so at most one is registered.

#include <any>
#include <memory>

#include "engine/notify/Mediator.h"

namespace Zeph {

class SceneProxy;

class SceneManager : public Engine::Mediator {
public:
    static constexpr const char* NAME = "SceneManager";

    explicit SceneManager(std::any viewComponent = {}) : Engine::Mediator(NAME, std::move(viewComponent)) {}

    // Fetches the scene proxy and restarts the periodic unloading of unused resources.
    virtual void Init();
    // Removes the mediator from the facade.
    virtual void ShutDown();

protected:
    std::shared_ptr<SceneProxy> _sceneProxy;
};

}  // namespace Zeph
