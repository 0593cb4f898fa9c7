/*
 * Keeps two maps keyed by the address of a table's class description: one to its records, one to
 * its id index. Registration fills the first, then checks the records while building the second.
 * List requests read the first map and id requests the second, so a table can be listed and still
 * have no ids to look up.
 */
#include "data/tables/ConfigDataManager.h"

#include <string>

#include "data/tables/UBinder.h"
#include "diagnostics/LogOutService.h"

namespace Kestrel {

namespace {

void Log(const std::string& text, Engine::LogType type) {
    Zeph::LogOutService::Instance().LogInfo(text, type);
}

}  // namespace

Engine::Status ConfigDataManager::addConfigData(const Engine::ClassInfo& type, Records records) {
    if (dataDictionary.contains(&type))
        Log("table is contain same the key:" + type.Name(), Engine::LogType::Warning);
    // The records are moved in before the check, so the loop must read them through this
    // reference; the parameter is no longer usable.
    const Records& stored = dataDictionary[&type] = std::move(records);
    IdMap ids;
    for (size_t i = 0; i < stored.size(); ++i) {
        const auto& record = stored[i];
        if (!record) return Engine::Error{type.Name() + " has an empty slot at " + std::to_string(i)};
        // Add returns false for an id already present: with ids 5, 7, 5 the third record ends the
        // registration here.
        if (!ids.Add(record->id, record))
            return Engine::Error{type.Name() + " has the id " + std::to_string(record->id) + " twice"};
    }
    // Reached only when every record passed, so a partly filled index is never published.
    dataDictionaryDic.insert_or_assign(&type, std::move(ids));
    return Engine::Ok();
}

// The pointer leads into the registry itself: registering the type again replaces the contents
// behind it, and a reset leaves it dangling.
const ConfigDataManager::Records* ConfigDataManager::GetDataArrByName(const Engine::ClassInfo& type) {
    const auto it = dataDictionary.find(&type);
    if (it != dataDictionary.end()) return &it->second;
    Log("can not found this table:" + type.Name(), Engine::LogType::Error);
    return nullptr;
}

const ConfigDataManager::Records* ConfigDataManager::GetDataArrByName(std::string_view typeName) {
    if (const Engine::ClassInfo* type = Zeph::UBinder::TableClasses().FindByName(typeName))
        return GetDataArrByName(*type);
    Log("can not found this table:" + std::string(typeName), Engine::LogType::Error);
    return nullptr;
}

std::shared_ptr<const Zeph::IConfig> ConfigDataManager::GetDataById(const Engine::ClassInfo& type,
                                                                    uint32_t id) {
    if (auto record = Lookup(type, id)) return record;
    Log("can not found this id:" + std::to_string(id), Engine::LogType::Error);
    return nullptr;
}

std::shared_ptr<const Zeph::IConfig> ConfigDataManager::GetTyped(const Engine::ClassInfo& type, uint32_t id) {
    if (auto record = Lookup(type, id)) return record;
    Log(type.Name() + " can not found this id:" + std::to_string(id), Engine::LogType::Warning);
    return nullptr;
}

// Treats a missing table and a missing id alike and logs nothing, leaving the severity and wording
// to its two callers. The returned pointer shares ownership of the record.
std::shared_ptr<const Zeph::IConfig> ConfigDataManager::Lookup(const Engine::ClassInfo& type, uint32_t id) {
    const IdMap* ids = GetDataDictionary(type);
    const auto* record = ids ? ids->Find(id) : nullptr;
    return record ? *record : nullptr;
}

const ConfigDataManager::IdMap* ConfigDataManager::GetDataDictionary(const Engine::ClassInfo& type) {
    const auto it = dataDictionaryDic.find(&type);
    return it == dataDictionaryDic.end() ? nullptr : &it->second;
}

void ConfigDataManager::ResetForTest() {
    dataDictionary.clear();
    dataDictionaryDic.clear();
}

}  // namespace Kestrel
