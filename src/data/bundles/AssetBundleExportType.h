#pragma once
// What a bundle was packed as. Only Root changes anything at run time: a Root bundle is closed as soon
// as its main object has been loaded. Stored as a 32-bit integer; other values are carried as they are.

#include <cstdint>

namespace Zeph {

enum class AssetBundleExportType : int32_t { Asset = 1, Root = 2, RootAsset = 3, Standalone = 4 };

}  // namespace Zeph
