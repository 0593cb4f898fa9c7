#pragma once
// Makes the manager of a scene type.

#include <memory>

#include "core/scenes/GameManager.h"

namespace Zeph {

class SceneManagerFactory {
public:
    // Null for a type without a manager: only the title and game scenes have one.
    static std::shared_ptr<SceneManager> CreateSceneManager(SceneType type);
};

}  // namespace Zeph
