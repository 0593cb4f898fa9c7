/*
 * Ties a scene's manager to the game: Init looks up the proxy, which stays null without a game,
 * and ShutDown deregisters by the shared name.
 */
#include "core/scenes/SceneManager.h"

#include "core/loop/Game.h"
#include "data/bundles/ResourceMgr.h"
#include "data/saves/SceneProxy.h"

namespace Zeph {

void SceneManager::Init() {
    if (Kestrel::Game* game = Kestrel::Game::Get()) _sceneProxy = game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
    ResourceMgr::ResetUnloadRes();
}

void SceneManager::ShutDown() {
    if (Kestrel::Game* game = Kestrel::Game::Get()) game->RemoveMediator(NAME);
}

}  // namespace Zeph
