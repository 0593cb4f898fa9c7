/*
 * Default load-end hook: listeners hear of the finished load by notification, without knowing the
 * state.
 */
#include "core/scenes/ISceneState.h"

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"

namespace Zeph {

void ISceneState::OnLoadEnd() {
    Kestrel::Game::Notify(ZephEventType::SCENE_LOAD_END);
}

}  // namespace Zeph
