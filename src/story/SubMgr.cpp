/*
 * At creation, looks up the scene proxy; with no live game it stays unset.
 */
#include "story/SubMgr.h"

#include "core/loop/Game.h"
#include "data/saves/SceneProxy.h"

namespace Zeph {

void SubMgr::OnCreated() {
    if (Kestrel::Game* game = Kestrel::Game::Get()) sceneProxy = game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME);
}

}  // namespace Zeph
