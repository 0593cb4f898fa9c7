#pragma once
// The loader of a bundle the dependency table does not know: it fails at once, every time.

#include "data/bundles/AssetBundleLoader.h"

namespace Zeph {

class MissAssetBundleLoader final : public AssetBundleLoader {
public:
    using AssetBundleLoader::AssetBundleLoader;
    void Start() override { Error(); }
};

}  // namespace Zeph
