#pragma once
// One record of the dependency file "dep.all": a bundle with its names, kind and the bundles it needs.

#include <memory>
#include <string>
#include <vector>

#include "data/bundles/AssetBundleExportType.h"

namespace Zeph {

struct AssetBundleData {
    // The lower-case request path with '\' separators; the table's second key.
    std::string shortName;
    // The bundle's file name (40 lower-case hexadecimal digits and ".ab"); the table's key.
    std::string fullName;
    std::string hash;
    std::string debugName;
    AssetBundleExportType compositeType{};
    // Full names, in file order.
    std::vector<std::string> dependencies;
    // Filled by Analyze only. Weak, so records that name each other do not keep each other alive.
    bool isAnalyzed = false;
    std::vector<std::weak_ptr<AssetBundleData>> dependList;
};

}  // namespace Zeph
