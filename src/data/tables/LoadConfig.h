#pragma once
// Loads one table file into the table registry. Every failure is logged and leaves the other tables to
// load: a missing file registers nothing, a damaged stream registers nothing, and a table with an id used
// twice or a slot that is not one of its records registers its records without an id map.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/reflect/ClassInfo.h"

namespace Zeph {

class LoadConfig {
public:
    // The asset at a path, or null when it cannot be loaded.
    using AssetSource = std::function<std::shared_ptr<const Engine::Asset>(const std::string& path)>;

    LoadConfig(const Engine::ClassInfo& configType, AssetSource source = &FromResources);

    void load();
    // 0 before loading, 0.5 while loading or when the file was missing, 1 once its stream was handled.
    float getLoadProgress() const { return _loadProgress; }

    // "Config\ConfigData\" + the type's name + ".bytes".
    static std::string AssetPath(const Engine::ClassInfo& configType);
    // The game's resources, from the bundles.
    static std::shared_ptr<const Engine::Asset> FromResources(const std::string& path);

    const Engine::ClassInfo& configType;

private:
    void Register(const Engine::TextAsset& asset) const;

    AssetSource source_;
    float _loadProgress = 0;
};

}  // namespace Zeph
