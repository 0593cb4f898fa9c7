#pragma once
// Packs planned bundles into the folder the game reads them from: one zip per bundle, named by the
// SHA-1 of the path the game asks for (bundle root included), its assets stored under their paths,
// and "dep.all" describing them all.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BundlePlan.h"
#include "DepFileWriter.h"

namespace ZephContent {

// Assets are read from assetRoot/<path>. The folder is emptied first, and any problem (a missing asset,
// a dependency on no bundle, a dependency cycle, two bundles of one name, an asset in two bundles)
// leaves it without bundles: the dependency file must describe exactly what is beside it.
std::vector<std::string> PackBundles(const std::filesystem::path& assetRoot,
                                     const std::vector<BundlePlan>& plans,
                                     const std::filesystem::path& folder, DepFileForm form);

// The same with each asset read from the file `fileOf` names for its path.
using AssetFiles = std::function<std::filesystem::path(const std::string& asset)>;
std::vector<std::string> PackBundles(const AssetFiles& fileOf, const std::vector<BundlePlan>& plans,
                                     const std::filesystem::path& folder, DepFileForm form);

}  // namespace ZephContent
