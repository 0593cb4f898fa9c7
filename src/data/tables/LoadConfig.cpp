/*
 * Turns one table file into a registered list of records. load asks the source for the asset at
 * the path made from the type's name; Register decodes its bytes into objects, keeps those of the
 * expected class and hands the list to ConfigDataManager. Register logs its own failures and
 * returns nothing, so load sets the progress to 1 either way.
 */
#include "data/tables/LoadConfig.h"

#include <utility>

#include "data/tables/ConfigDataManager.h"
#include "data/bundles/ResourceMgr.h"
#include "data/tables/UBinder.h"
#include "diagnostics/LogOutService.h"
#include "engine/nrbf/Reader.h"

namespace Zeph {

LoadConfig::LoadConfig(const Engine::ClassInfo& type, AssetSource source)
    : configType(type), source_(std::move(source)) {}

std::string LoadConfig::AssetPath(const Engine::ClassInfo& type) {
    return "Config\\ConfigData\\" + type.Name() + ".bytes";
}

std::shared_ptr<const Engine::Asset> LoadConfig::FromResources(const std::string& path) {
    const auto bundle = ResourceMgr::LoadSync(path);
    return bundle ? bundle->mainObject() : nullptr;
}

void LoadConfig::load() {
    _loadProgress = 0.5f;
    const auto asset = source_(AssetPath(configType));
    // The cast of a null asset is null too, so a missing file and an asset that is not text take
    // the same path.
    const auto* text = dynamic_cast<const Engine::TextAsset*>(asset.get());
    if (!text) {
        LogOutService::Instance().LogInfo("can not found this table:" + configType.Name(),
                                          Engine::LogType::Error);
        return;
    }
    Register(*text);
    _loadProgress = 1;
}

void LoadConfig::Register(const Engine::TextAsset& asset) const {
    auto read = Engine::Nrbf::ReadObjectArray(asset.Bytes(), UBinder::ReadOptions());
    if (!read) {
        LogOutService::Instance().LogInfo(read.error(), Engine::LogType::Log);
        return;
    }
    Kestrel::ConfigDataManager::Records records;
    // Slots keep their position in the file: a rejected element becomes null instead of being left
    // out.
    records.reserve(read->size());
    // A record of another table is an empty slot: each table's lookups rely on holding its own class.
    for (auto& element : *read)
        records.push_back(element && &element->GetClassInfo() == &configType
                              ? std::static_pointer_cast<const IConfig>(std::move(element))
                              : nullptr);
    if (auto added = Kestrel::ConfigDataManager::addConfigData(configType, std::move(records)); !added)
        LogOutService::Instance().LogInfo(added.error(), Engine::LogType::Log);
}

}  // namespace Zeph
