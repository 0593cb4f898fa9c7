/*
 * Files each set under its dynamic class and runs its init and shutdown as it comes and goes.
 * Lookups match that exact class, so asking for a base class does not find a set of a derived one.
 * The reset methods pass a member pointer to broadcast, which calls it on the sets.
 */
#include "core/util/GameDataManager.h"

#include <algorithm>

namespace Kestrel {

GameDataManager& GameDataManager::getInstance() {
    static GameDataManager _manager;
    return _manager;
}

void GameDataManager::store(const std::shared_ptr<GameDataBase>& set) {
    // Runs before the search below, so an init that adds other sets cannot invalidate the position
    // found.
    set->init();
    const std::type_index type = typeid(*set);
    const auto same = std::find_if(_gameDataSetList.begin(), _gameDataSetList.end(),
                                   [&](const auto& entry) { return entry.first == type; });
    if (same != _gameDataSetList.end())
        same->second = set;
    else
        _gameDataSetList.emplace_back(type, set);
}

bool GameDataManager::removeSet(std::type_index type) {
    const auto found = std::find_if(_gameDataSetList.begin(), _gameDataSetList.end(),
                                    [&](const auto& entry) { return entry.first == type; });
    if (found == _gameDataSetList.end()) return false;
    // This copy keeps the set alive after the erase, so shutdown runs on a set that lookups no
    // longer find.
    const std::shared_ptr<GameDataBase> set = found->second;
    _gameDataSetList.erase(found);
    set->shutdown();
    return true;
}

std::shared_ptr<GameDataBase> GameDataManager::findSet(std::type_index type) const {
    for (const auto& [stored, set] : _gameDataSetList)
        if (stored == type) return set;
    return nullptr;
}

void GameDataManager::ResetWhenExitCurScene() {
    broadcast(&GameDataBase::ResetWhenExitCurScene);
}

void GameDataManager::ResetWhenExitInstance() {
    broadcast(&GameDataBase::ResetWhenExitInstance);
}

void GameDataManager::ResetWhenBackToRoleSelect() {
    broadcast(&GameDataBase::ResetWhenBackToRoleSelect);
}

void GameDataManager::ResetWhenBackToLogin() {
    broadcast(&GameDataBase::ResetWhenBackToLogin);
}

}  // namespace Kestrel
