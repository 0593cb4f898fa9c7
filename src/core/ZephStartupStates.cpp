#include "core/ZephStartupStates.h"

#include <charconv>
#include <memory>

#include "core/Game.h"
#include "core/SendMsgToGameLogicCommand.h"
#include "core/ZephEventType.h"
#include "core/ZephGameStateNames.h"
#include "diagnostics/KSLogger.h"
#include "engine/time/Time.h"

namespace Zeph {

namespace {

// Plain decimal notation, as short as the value allows.
std::string Decimal(double value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

}  // namespace

void ZephGameState::start() {
    if (Kestrel::Game* game = Kestrel::Game::Get())
        game->RegisterCommand(ZephEventType::SEND_MSG_TO_GAME_LOGIC,
                              [] { return std::make_unique<SendMsgToGameLogicCommand>(); });
}

std::string ZephInitState::update(float /*deltaTime*/) {
    Kestrel::Game* game = Kestrel::Game::Get();
    if (!game || !game->isReady()) return {};
    // Init_UpdateRes instead when the setup file's openHotfix is set, once ZephConfig holds the setup record.
    return ZephGameStateNames::Init_Load;
}

void ZephInit_UpdateResState::start() {
    // The update panel opens here once UIService exists.
    // The resource update starts here once UpdateSystem can run it.
}

std::string ZephInit_UpdateResState::update(float /*deltaTime*/) {
    return allowNextState ? ZephGameStateNames::Init_Load : std::string();
}

void ZephInit_LoadState::start() {
    const double began = Engine::Time::RealtimeSinceStartup();
    // Every table of the table registry loads here, one after another, once the registry exists.
    // TableService is created here, setting ZephConfig's loadedTable, once it exists.
    Kestrel::KSLogger::Log("load All Config Complete!cost time = " +
                           Decimal(Engine::Time::RealtimeSinceStartup() - began));
    allowNextState = true;
}

std::string ZephInit_LoadState::update(float /*deltaTime*/) {
    return allowNextState ? ZephGameStateNames::Login : std::string();
}

std::string ZephLoginState::update(float /*deltaTime*/) {
    // Waits here for ZephConfig's loadedTable, loadedLocalization, loadedUI and loadedFlip once they exist.
    return ZephGameStateNames::Start;
}

void ZephStartState::start() {
    // UIService closes the update panel (UIUpdateResource) and opens the logo panel (UIAnimationLogo)
    // here once it exists.
}

}  // namespace Zeph
