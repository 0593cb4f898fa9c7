/*
 * Builds the start-up tree, one parent with five children, and enters it at once, so the first
 * states start inside init. backToLogin is static and reaches the machine through the game's
 * registered logic object, doing nothing when there is no game or no such object.
 */
#include "core/startup/GameStateSystem.h"

#include <memory>

#include "core/loop/Game.h"
#include "core/startup/ZephGameStateNames.h"
#include "core/startup/ZephStartupStates.h"

namespace Zeph {

void GameStateSystem::init() {
    // Comes first because it creates the machine that the following lines use.
    GameLogic::init();
    fsm_->addState(ZephGameStateNames::Game, std::make_shared<ZephGameState>(), "");
    fsm_->addState(ZephGameStateNames::Init, std::make_shared<ZephInitState>(), ZephGameStateNames::Game);
    fsm_->addState(ZephGameStateNames::Init_UpdateRes, std::make_shared<ZephInit_UpdateResState>(),
                   ZephGameStateNames::Game);
    fsm_->addState(ZephGameStateNames::Init_Load, std::make_shared<ZephInit_LoadState>(),
                   ZephGameStateNames::Game);
    fsm_->addState(ZephGameStateNames::Login, std::make_shared<ZephLoginState>(), ZephGameStateNames::Game);
    fsm_->addState(ZephGameStateNames::Start, std::make_shared<ZephStartState>(), ZephGameStateNames::Game);
    // Comes last, since a move to a name not yet added is ignored. The parent starts before its
    // child.
    fsm_->init(ZephGameStateNames::Init);
}

void GameStateSystem::backToLogin() {
    Kestrel::Game* game = Kestrel::Game::Get();
    if (!game) return;
    if (auto* logic = game->findObject<Kestrel::GameLogic>())
        logic->postEvt(Kestrel::FSMEvent_C(ZephGameStateNames::Login));
}

}  // namespace Zeph
