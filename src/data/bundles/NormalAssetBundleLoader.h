#pragma once
// The loader of a known bundle: loads its dependencies first, waits for its turn in the system's
// queue, then reads the cache copy when there is one and otherwise the package's file, which it copies
// into the cache. The synchronous form opens the file at once and writes no cache copy.
//
// Both forms walk the dependencies with a stack of their own rather than the call stack, since chains
// of dependencies may be thousands deep. A dependency met again while the walk is still below it closes
// a cycle, which could never finish: the loaders on it fail, and the cycle is logged once.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/bundles/AssetBundleLoader.h"
#include "data/bundles/AssetBundleRoutine.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Result.h"
#include "engine/routine/Routine.h"

namespace Zeph {

class NormalAssetBundleLoader : public AssetBundleLoader {
public:
    NormalAssetBundleLoader(std::shared_ptr<AssetBundleData> record, AssetBundleSystem& system);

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
    // The cache copy's path, empty for a name that is no plain file name; the package's file as a URL and
    // as a path. Made when needed rather than kept by every loader.
    std::string CachedFile() const;
    std::string SourceUrl() const;
    std::string SourcePath() const;

private:
    friend class LoadAssetCompleteHandler;

    // A loader on a walk's stack, where its own stretch of the walk's lists starts, and how far along
    // its dependencies the walk has come.
    struct WalkStep {
        std::shared_ptr<NormalAssetBundleLoader> loader;
        size_t waitingFrom = 0;
        size_t loadedFrom = 0;
        size_t next = 0;
    };
    // The stack of loaders being walked, and the lists of their dependencies: those each waits for
    // (asynchronous walk) or the records of those already loaded (synchronous walk). A loader's stretch
    // of a list follows the stretches of the loaders below it, so the lists grow and shrink with the
    // stack, and a whole walk needs them once rather than a list for every loader.
    struct Walk {
        std::vector<WalkStep> steps;
        std::vector<std::shared_ptr<AssetBundleLoader>> waiting;
        std::vector<std::shared_ptr<AssetBundleInfo>> loaded;
        void Push(std::shared_ptr<NormalAssetBundleLoader> loader, size_t waitingFrom);
        // Takes the steps from `from` up off the stack, with their stretches of the lists.
        void CutFrom(size_t from);
    };

    // Start without walking: false when the loader reported at once or is loading already.
    bool BeginStart();
    // Waits for the unfinished dependency loaders, made on the first call, and steps onto the walk for
    // them; with none unfinished, joins the request queue at once.
    void LoadDepends(Walk& walk);
    void OnDepComplete();
    void CheckDepComplete();
    // Opens the file at once, unless the loader has failed, and completes.
    void OpenSync(std::span<const std::shared_ptr<AssetBundleInfo>> dependencies);
    // Leaves the walk from `first` up, failing every loader of that stretch.
    static void FailCycle(Walk& walk, const NormalAssetBundleLoader& first);
    Engine::Routine LoadFromCachedFile();
    // The package's bytes, read from `url`: copied into the cache and opened, then the load completes.
    void TakePackaged(const std::string& url, Engine::Result<std::vector<uint8_t>> bytes);
    // A cache copy that does not open is deleted, so the package is read instead, now and from then on.
    void DropCachedFile(const std::string& reason) const;
    // Keeps the bundle opened from `source` (the cache copy when none is named); one without assets is
    // kept too, but said to be empty.
    void TakeBundle(std::shared_ptr<Engine::AssetBundle> bundle, std::string_view source);
    // Makes the record once, with the records of the dependencies that loaded, then reports.
    void Finish(std::span<const std::shared_ptr<AssetBundleInfo>> dependencies);
    // True when the record was made now, so its dependencies are still to be added.
    bool MakeRecord();
    void Report();
    void OnBundleUnload();

    AssetBundleRoutine routine_;
    const Walk* walk_ = nullptr;  // the walk whose stack holds this loader
};

}  // namespace Zeph
