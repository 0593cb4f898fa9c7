/*
 * Announces the end of a scene load to the game's listeners as SCENE_LOAD_END; without a current
 * game nothing is sent.
 */
#include "core/ISceneState.h"

#include "core/Game.h"
#include "core/ZephEventType.h"

namespace Zeph {

void ISceneState::OnLoadEnd() {
    if (Kestrel::Game* game = Kestrel::Game::Get()) game->SendNotification(ZephEventType::SCENE_LOAD_END);
}

}  // namespace Zeph
