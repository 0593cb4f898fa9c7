/*
 * Turns the scene type stored in the scene into a live manager: the factory makes it on the first
 * frame, the game registers it as a mediator, and only then does its Init run. Destruction goes
 * the other way through ShutDown before the reference is dropped.
 */
#include "core/scenes/GameManager.h"

#include "core/Enums.h"
#include "core/loop/Game.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "story/scenes/SceneManagerFactory.h"

namespace Zeph {

const Engine::ClassInfo& ReflectEnum(SceneType) {
    static const auto info = Engine::EnumClass("Zeph.SceneType", "");
    return *info;
}

const Engine::ClassInfo& GameManager::StaticClass() {
    static const auto info =
        Engine::ComponentClass<GameManager>("Zeph.GameManager").Field<&GameManager::_sceneType>("_sceneType").Build();
    return *info;
}

void GameManager::OnFirstFrame() {
    Kestrel::Game* game = Kestrel::Game::Get();
    if (!game) return;
    _sceneManger = SceneManagerFactory::CreateSceneManager(_sceneType);
    if (!_sceneManger) return;
    game->RegisterMediator(_sceneManger);
    _sceneManger->Init();
}

void GameManager::OnDestroyed() {
    // Null when the first frame found no game or the factory gave no manager; nothing was
    // registered then.
    if (!_sceneManger) return;
    _sceneManger->ShutDown();
    _sceneManger.reset();
}

}  // namespace Zeph
