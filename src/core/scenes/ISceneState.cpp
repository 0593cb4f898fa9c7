#include "core/scenes/ISceneState.h"

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"

namespace Zeph {

void ISceneState::OnLoadEnd() {
    if (Kestrel::Game* game = Kestrel::Game::Get()) game->SendNotification(ZephEventType::SCENE_LOAD_END);
}

}  // namespace Zeph
