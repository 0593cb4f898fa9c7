/*
 * Connects scene management to the game: Init looks up the scene proxy, ShutDown removes the
 * mediator registered under NAME.
 */
#include "core/SceneManager.h"

#include "core/Game.h"
#include "data/ResourceMgr.h"
#include "data/SceneProxy.h"

namespace Zeph {

void SceneManager::Init() {
    // Without a current game _sceneProxy keeps its earlier value, while the reset below still
    // runs.
    if (Kestrel::Game* game = Kestrel::Game::Get()) _sceneProxy = game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
    ResourceMgr::ResetUnloadRes();
}

void SceneManager::ShutDown() {
    if (Kestrel::Game* game = Kestrel::Game::Get()) game->RemoveMediator(NAME);
}

}  // namespace Zeph
