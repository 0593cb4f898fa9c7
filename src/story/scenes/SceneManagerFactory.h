#pragma once
// Makes the manager of a scene type.

#include <memory>

#include "core/scenes/GameManager.h"

namespace Zeph {

class SceneManagerFactory {
public:
    // Null for a type without a manager. The title and game scenes' managers arrive with their scene
    // states.
    static std::shared_ptr<SceneManager> CreateSceneManager(SceneType type);
};

}  // namespace Zeph
