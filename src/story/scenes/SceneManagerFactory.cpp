#include "story/scenes/SceneManagerFactory.h"

namespace Zeph {

std::shared_ptr<SceneManager> SceneManagerFactory::CreateSceneManager(SceneType) { return nullptr; }

}  // namespace Zeph
