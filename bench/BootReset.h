#pragma once
// What a booted game leaves behind in the process once its engine is gone: the loaded flags of the
// start-up, the table registry, the story data and the map and listener state. A benchmark that boots
// the game once per run clears it first, so a repeated run boots from nothing rather than finding the
// last run's flags set and going on before its own boot has happened.

#include "core/startup/ZephConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableService.h"
#include "diagnostics/KSConsole.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/PlayerEventListener.h"

namespace BenchSupport {

inline void ForgetEarlierBoot() {
    using Zeph::ZephConfig;
    Kestrel::KSConsole::ResetForTest();
    Kestrel::ConfigDataManager::ResetForTest();
    Zeph::TableService::ResetForTest();
    ZephConfig::loadedLocalization = ZephConfig::loadedTable = ZephConfig::loadedSave = false;
    ZephConfig::loadedUI = ZephConfig::loadedFlip = false;
    ZephConfig::runningMode = Zeph::ERunningMode::None;
    ZephConfig::taskData = nullptr;
    ZephConfig::showMapName = false;
    Zeph::PlayerEventListener::Clear();
    Zeph::PlayerEventListener::ClearEvent();
    Zeph::MapMgr::MapIsValid = false;
    Zeph::MapMgr::nowMapId = Zeph::MapMgr::lastMapId = Zeph::EGameMap::None;
}

}  // namespace BenchSupport
