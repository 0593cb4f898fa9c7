#pragma once
// Writes the bundle dependency file "dep.all" in either of the forms the game reads.

#include <cstdint>
#include <vector>

#include "data/bundles/AssetBundleData.h"

namespace ZephContent {

enum class DepFileForm { Binary, Text };

// Records in the given order. Debug names must not be empty: an empty line ends the text form.
std::vector<uint8_t> WriteDepFile(const std::vector<Zeph::AssetBundleData>& records, DepFileForm form);

}  // namespace ZephContent
