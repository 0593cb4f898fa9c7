/*
 * Moves the start-up along by polling: a state's update answers the name of the next state, or an
 * empty string while there is none to go to. Work is done in start, and its outcome reaches update
 * through allowNextState or through the loaded flags of ZephConfig. The update window is opened in
 * the resource update state but closed only in the last state, so it stays up across loading and
 * login.
 */
#include "core/startup/ZephStartupStates.h"

#include <charconv>
#include <memory>

#include "core/loop/Game.h"
#include "core/startup/SendMsgToGameLogicCommand.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/startup/ZephGameStateNames.h"
#include "data/bundles/UpdateStatePrompts.h"
#include "data/bundles/UpdateSystem.h"
#include "data/tables/ConfigCollect.h"
#include "data/tables/LoadConfig.h"
#include "data/tables/TableService.h"
#include "diagnostics/KSLogger.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

// Plain decimal notation, as short as the value allows.
std::string Decimal(double value) {
    // The fixed format keeps short durations readable: 0.00001 gives "0.00001", not "1e-05".
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

}  // namespace

// Does nothing without a game. The command is registered as a factory, so no command object is
// made here.
void ZephGameState::start() {
    if (Kestrel::Game* game = Kestrel::Game::Get())
        game->RegisterCommand(ZephEventType::SEND_MSG_TO_GAME_LOGIC,
                              [] { return std::make_unique<SendMsgToGameLogicCommand>(); });
}

std::string ZephInitState::update(float /*deltaTime*/) {
    Kestrel::Game* game = Kestrel::Game::Get();
    if (!game || !game->isReady()) return {};
    // A missing setupConfig counts as hotfix off and leads straight to Init_Load.
    if (ZephConfig::setupConfig && ZephConfig::setupConfig->openHotfix) return ZephGameStateNames::Init_UpdateRes;
    return ZephGameStateNames::Init_Load;
}

void ZephInit_UpdateResState::start() {
    if (!UpdateSystem::haveInstance()) {
        Engine::Log::Error("Init_UpdateRes: the game has no UpdateSystem");
        return;
    }
    UpdateSystem& updater = UpdateSystem::Get();
    // The config is loaded before the window opens and the check starts.
    updater.loadUpdateNeedConfig();
    UIService::Instance().OpenUI(UIName::UIUpdateResource);
    updater.startResCheck(
        UpdateStatePrompts::Make(allowNextState, downloadComplete, UpdateStatePrompts::GameHooks()));
}

// Polls the flag that start handed to the update prompts.
std::string ZephInit_UpdateResState::update(float /*deltaTime*/) {
    return allowNextState ? ZephGameStateNames::Init_Load : std::string();
}

void ZephInit_LoadState::start() {
    const double began = Engine::Time::RealtimeNow();
    // Runs to the end within this call, so the frame lasts until the last table is loaded;
    // TableService is created only after that.
    for (const Engine::ClassInfo* table : ConfigCollect::CONFIG_ARRAY) LoadConfig(*table).load();
    TableService::CreateInstance();
    Kestrel::KSLogger::Log("load All Config Complete!cost time = " +
                           Decimal(Engine::Time::RealtimeNow() - began));
    // Set last, so Login cannot be answered before the tables and TableService exist.
    allowNextState = true;
}

std::string ZephInit_LoadState::update(float /*deltaTime*/) {
    return allowNextState ? ZephGameStateNames::Login : std::string();
}

std::string ZephLoginState::update(float /*deltaTime*/) {
    // The saves are not waited for.
    if (ZephConfig::loadedTable && ZephConfig::loadedLocalization && ZephConfig::loadedUI && ZephConfig::loadedFlip)
        return ZephGameStateNames::Start;
    return {};
}

void ZephStartState::start() {
    // Runs on both routes, also when Init_UpdateRes was passed over and this start-up never opened
    // the window.
    UIService::Instance().CloseUI(UIName::UIUpdateResource);
    UIService::Instance().OpenUI(UIName::UIAnimationLogo);
}

}  // namespace Zeph
