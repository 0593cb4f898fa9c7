#pragma once
// Which assets go into which bundle. By default every asset is a bundle of its own; the manifest
// ("AB/bundles.json") groups assets, names dependencies and sets kinds:
//
//   {"bundles": [{"path": "Prefabs/Bell.template",           the main asset, also the path asked for
//                 "assets": ["Prefabs/BellRope.template"],   more assets in the same bundle
//                 "dependencies": ["Sounds/Bell.wav"],   paths of the bundles it needs
//                 "kind": "Asset"}]}                     Asset, Root, RootAsset or Standalone
//
// A UI atlas below "Atlas/" is asked for as a template of the same name, the form the atlas service
// names it in; its bundle stores it under its own name, so it decodes as an atlas.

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
    std::string asked;  // the path the game asks for, when it is not `path`

    const std::string& Asked() const { return asked.empty() ? path : asked; }
};

// The manifest's bundles in its order, then one for each asset it does not name, by path. Problems name
// `manifestName`.
std::vector<BundlePlan> PlanBundles(const std::vector<std::string>& assets, const nlohmann::json& manifest,
                                    const std::string& manifestName, std::vector<std::string>& problems);

}  // namespace ZephContent
