#pragma once
// The registry of loaded tables: each table type's records in file order and, when its ids are unique,
// a map from id to record. Filled once at start-up and read-only afterwards; records are shared with
// every caller and never change. Lookups that miss are logged on the game's log. Main thread.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/tables/IConfig.h"
#include "engine/core/Result.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Containers.h"

namespace Kestrel {

class ConfigDataManager {
public:
    using Records = std::vector<std::shared_ptr<const Zeph::IConfig>>;
    using IdMap = Engine::Dictionary<uint32_t, std::shared_ptr<const Zeph::IConfig>>;

    ConfigDataManager() = delete;

    // Registers a table, replacing an earlier registration of the type (with a warning). An id used
    // twice or an empty slot fails: the records stay registered but get no id map, and an id map of an
    // earlier registration stays.
    static Engine::Status addConfigData(const Engine::ClassInfo& type, Records records);

    // Null when the table is not registered (logged).
    static const Records* GetDataArrByName(const Engine::ClassInfo& type);
    static const Records* GetDataArrByName(std::string_view typeName);
    template <class T>
    static const Records* GetDataArrByName() {
        return GetDataArrByName(T::StaticClass());
    }

    // Null when the table or the id is missing (logged as an error).
    static std::shared_ptr<const Zeph::IConfig> GetDataById(const Engine::ClassInfo& type, uint32_t id);
    // Null when the table or the id is missing (logged as a warning).
    template <class T>
    static std::shared_ptr<const T> GetDataById(uint32_t id) {
        // Only records of a table's own class are registered under it.
        return std::static_pointer_cast<const T>(GetTyped(T::StaticClass(), id));
    }

    // Null when the table has no id map; not logged.
    static const IdMap* GetDataDictionary(const Engine::ClassInfo& type);
    template <class T>
    static const IdMap* GetDataDictionary() {
        return GetDataDictionary(T::StaticClass());
    }

    // The registry as before start-up, for tests.
    static void ResetForTest();

private:
    static std::shared_ptr<const Zeph::IConfig> GetTyped(const Engine::ClassInfo& type, uint32_t id);
    static std::shared_ptr<const Zeph::IConfig> Lookup(const Engine::ClassInfo& type, uint32_t id);

    inline static std::unordered_map<const Engine::ClassInfo*, Records> dataDictionary;
    inline static std::unordered_map<const Engine::ClassInfo*, IdMap> dataDictionaryDic;
};

}  // namespace Kestrel
