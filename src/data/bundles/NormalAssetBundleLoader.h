#pragma once
// The loader of a known bundle: loads its dependencies first, waits for its turn in the system's
// queue, then reads the cache copy when there is one and otherwise the package's file, which it copies
// into the cache. The synchronous form opens the file at once and writes no cache copy.

#include <memory>
#include <string>
#include <vector>

#include "data/bundles/AssetBundleLoader.h"
#include "data/bundles/AssetBundleRoutine.h"
#include "engine/assets/AssetBundle.h"
#include "engine/routine/Routine.h"

namespace Zeph {

class NormalAssetBundleLoader : public AssetBundleLoader {
public:
    NormalAssetBundleLoader(std::string name, AssetBundleSystem& system);

    void Start() override;
    void LoadBundle() override;
    std::shared_ptr<AssetBundleInfo> LoadBundleSync() override;
    void Complete() override;
    void Error() override;

protected:
    virtual Engine::Routine LoadFromPackage();

    int _currentLoadingDepCount = 0;
    std::shared_ptr<Engine::AssetBundle> _bundle;
    bool _hasError = false;
    std::string _assetBundleCachedFile;
    std::string _assetBundleSourceFile;    // a URL into the package
    std::string _assetBundleSourceFileCS;  // the same file as a path

private:
    void LoadDepends();
    void OnDepComplete();
    void CheckDepComplete();
    Engine::Routine LoadFromCachedFile();
    // A cache copy that does not open is deleted, so the package is read instead, now and from then on.
    void DropCachedFile(const std::string& reason) const;
    // Makes the record once, with the records of the dependencies that loaded, then reports.
    void Finish(const std::vector<std::shared_ptr<AssetBundleInfo>>& dependencies);
    void OnBundleUnload();

    AssetBundleRoutine routine_;
    LoadAssetCompleteHandler onDepComplete_;
    bool loadingSync_ = false;  // dependency cycles in the data end here instead of recursing forever
};

}  // namespace Zeph
