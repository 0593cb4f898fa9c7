#pragma once
// The registry of game data sets: one set per class, found by the set's class. Main thread only.

#include <any>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/util/GameDataBase.h"

namespace Kestrel {

class GameDataManager {
public:
    // The one manager, made on first use.
    static GameDataManager& getInstance();

    // Initialises the set and stores it under its class, in place of a set of that class (whose shutdown
    // does not run); null stores nothing.
    template <class S>
    std::shared_ptr<S> addGameDataSet(std::shared_ptr<S> set) {
        static_assert(std::is_base_of_v<GameDataBase, S>);
        if (set) store(set);
        return set;
    }
    // Shuts the set of class S down and removes it; false when there is none.
    template <class S>
    bool removeGameDataSet() {
        return removeSet(typeid(S));
    }
    template <class S>
    std::shared_ptr<S> findGameDataSet() const {
        return std::dynamic_pointer_cast<S>(findSet(typeid(S)));
    }
    // The set's record under index when it is a T, else T's default.
    template <class S, class T>
    T findGameData(uint32_t index) const {
        const auto set = findSet(typeid(S));
        if (!set) return T{};
        const std::any record = set->find(index);
        const T* typed = std::any_cast<T>(&record);
        return typed ? *typed : T{};
    }
    // False when no set of class S is stored.
    template <class S>
    bool add(uint32_t index, std::any obj) {
        const auto set = findSet(typeid(S));
        if (!set) return false;
        set->add(index, std::move(obj));
        return true;
    }
    template <class S>
    bool remove(uint32_t index) {
        const auto set = findSet(typeid(S));
        if (!set) return false;
        set->remove(index);
        return true;
    }
    template <class S>
    void clear() {
        if (const auto set = findSet(typeid(S))) set->clear();
    }

    // Each set's hook of the same name, in the order the sets were first added.
    void ResetWhenExitCurScene();
    void ResetWhenExitInstance();
    void ResetWhenBackToRoleSelect();
    void ResetWhenBackToLogin();

private:
    GameDataManager() = default;

    void store(const std::shared_ptr<GameDataBase>& set);
    bool removeSet(std::type_index type);
    std::shared_ptr<GameDataBase> findSet(std::type_index type) const;
    // Over a copy: a hook may add or remove sets.
    template <class Hook>
    void broadcast(Hook hook) {
        const auto sets = _gameDataSetList;
        for (const auto& entry : sets) ((*entry.second).*hook)();
    }

    std::vector<std::pair<std::type_index, std::shared_ptr<GameDataBase>>> _gameDataSetList;
};

}  // namespace Kestrel
