#pragma once
// Which assets go into which bundle. By default every asset is a bundle of its own; the manifest
// ("AB/bundles.json") groups assets, names dependencies and sets kinds:
//
//   {"bundles": [{"path": "Prefabs/Bell.template",           the main asset, also the path asked for
//                 "assets": ["Prefabs/BellRope.template"],   more assets in the same bundle
//                 "dependencies": ["Sounds/Bell.wav"],   paths of the bundles it needs
//                 "kind": "Asset"}]}                     Asset, Root, RootAsset or Standalone

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/bundles/AssetBundleExportType.h"

namespace ZephContent {

struct BundlePlan {
    std::string path;
    std::vector<std::string> assets;
    std::vector<std::string> dependencies;
    Zeph::AssetBundleExportType kind = Zeph::AssetBundleExportType::Asset;
};

// The manifest's bundles in its order, then one for each asset it does not name, by path. Problems name
// `manifestName`.
std::vector<BundlePlan> PlanBundles(const std::vector<std::string>& assets, const nlohmann::json& manifest,
                                    const std::string& manifestName, std::vector<std::string>& problems);

}  // namespace ZephContent
