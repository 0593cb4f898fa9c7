/*
 * Maps a scene type to a newly made manager, so each call for the title or game scene returns a
 * separate object.
 */
#include "story/scenes/SceneManagerFactory.h"

#include "story/scenes/GameSceneManager.h"
#include "story/scenes/MainSceneManager.h"

namespace Zeph {

std::shared_ptr<SceneManager> SceneManagerFactory::CreateSceneManager(SceneType type) {
    switch (type) {
        case SceneType::Main: return std::make_shared<MainSceneManager>();
        case SceneType::Game: return std::make_shared<GameSceneManager>();
        default: return nullptr;
    }
}

}  // namespace Zeph
