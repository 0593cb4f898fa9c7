#pragma once
// The bundle system of the game loop: the dependency table read from "dep.all", the records of the
// loaded bundles, the loaders kept for reuse, and the queue that limits how many bundle reads run at
// once. Bundles nobody uses any more are unloaded every five seconds while no batch of loads is under
// way. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/loop/GameSubSystem.h"
#include "data/bundles/AssetBundleDataReader.h"
#include "data/bundles/AssetBundleInfo.h"
#include "data/bundles/AssetBundleLoadProgress.h"
#include "data/bundles/AssetBundleLoader.h"
#include "data/bundles/AssetBundlePathResolver.h"
#include "data/bundles/AssetBundleRequestQueue.h"
#include "data/bundles/AssetBundleRoutine.h"
#include "engine/reflect/Containers.h"
#include "engine/routine/Routine.h"

namespace Zeph {

class AssetBundleSystem final : public Kestrel::GameSubSystem {
public:
    static constexpr std::string_view NAME = "AssetBundleSystem";
    static constexpr int MAX_REQUEST = 100;

    AssetBundleSystem();
    ~AssetBundleSystem() override;

    static AssetBundleSystem* Instance() { return instance_; }

    // Starts reading the dependency file from the package; the completion callback runs when it ends,
    // whether or not the file could be read.
    void init() override;
    void update(float deltaTime) override;

    // Called once, when the first read of the dependency file has ended.
    void setInitCallback(std::function<void()> callback) { _initCallback = std::move(callback); }
    // Installs the table the bytes hold when they start with "ABD"; otherwise the table stays. `source`
    // names the file in the warning about a damaged one.
    void Init(std::span<const uint8_t> data, const std::function<void()>& done = nullptr,
              std::string_view source = AssetBundlePathResolver::DependFileName);
    void InitComplete();

    // The handler runs in a later frame with the record, or null when the bundle is unknown or failed.
    std::shared_ptr<AssetBundleLoader> LoadAsync(const std::string& path, LoadAssetCompleteHandler handler);
    std::shared_ptr<AssetBundleLoader> LoadAsync(const std::string& path, int priority,
                                                 LoadAssetCompleteHandler handler);
    // Loads the bundle and its dependencies at once; null for an unknown bundle.
    std::shared_ptr<AssetBundleInfo> LoadSync(const std::string& path);
    std::shared_ptr<AssetBundleInfo> LoadABSync(const std::string& bundleName);
    // The loaded record of a bundle name, or null.
    std::shared_ptr<AssetBundleInfo> FindBundleInfo(const std::string& bundleName) const;

    // The kept loader of the name, else a new one; `requestedPath`, a short name (lower case, separators
    // '\'), names the record when the hashed name has none.
    std::shared_ptr<AssetBundleLoader> CreateLoader(const std::string& name, const std::string* requestedPath,
                                                    bool keep);
    std::shared_ptr<AssetBundleLoader> CreateLoaderDispatch(std::shared_ptr<AssetBundleData> record);

    // Loader-facing steps.
    void Enqueue(std::shared_ptr<AssetBundleLoader> loader);
    // Runs `change`, which alters the loader's priority, keeping its place in the request queue right.
    void ReorderRequest(const AssetBundleLoader& loader, const std::function<void()>& change);
    void LoadBundle(AssetBundleLoader& loader);
    void LoadComplete(AssetBundleLoader& loader);
    void LoadError(AssetBundleLoader& loader);
    // Stored under the loader's name in lower case. A record already there is disposed first, so its
    // dependencies and its loader are let go rather than forgotten.
    std::shared_ptr<AssetBundleInfo> CreateBundleInfo(AssetBundleLoader& loader,
                                                      std::shared_ptr<Engine::AssetBundle> bundle);
    void RemoveBundleInfo(const std::shared_ptr<AssetBundleInfo>& info);

    // At most 20 records per call, none while a batch is under way. The records are looked at in the
    // order they were loaded, as a walk over them from the first would; only those whose count is down
    // to zero are looked at, so a call costs what it looks at, not every loaded record.
    void UnloadUnusedBundle(bool force);
    // By the hash of the key in lower case, separators as given.
    std::shared_ptr<AssetBundleInfo> GetBundleInfo(const std::string& key);
    void RemoveBundle(const std::string& key);
    void RemoveAll();
    const std::string* GetAssetBundleFullName(const std::string& shortName) const;

    AssetBundleDataReader* depInfoReader() const { return _depInfoReader.get(); }
    bool isCurrentLoading() const { return _isCurrentLoading; }

    LoadProgressHandler onProgress;
    AssetBundlePathResolver pathResolver;

private:
    friend class AssetBundleInfo;
    using LoaderPtr = std::shared_ptr<AssetBundleLoader>;

    // A record that may be unused, by its place in the order of loading.
    struct UnloadCandidate {
        uint64_t loadOrder;
        std::weak_ptr<AssetBundleInfo> info;
        bool operator>(const UnloadCandidate& other) const { return loadOrder > other.loadOrder; }
    };
    // The loaded record of the name, or null.
    const std::shared_ptr<AssetBundleInfo>* Loaded(std::string_view name) const;
    // The bundle name of a path asked for, hashed once per path: the same path is asked for again and
    // again (a button's face, a panel's pictures).
    const std::string& BundleNameOf(const std::string& path);
    void AddUnloadCandidate(const std::shared_ptr<AssetBundleInfo>& info);
    // A held record whose count fell to zero.
    void NoteMaybeUnused(AssetBundleInfo& info);
    // One pass of a check: the candidates in the order of loading, until `removed` reaches the limit.
    void UnloadPass(int& removed, std::vector<UnloadCandidate>& kept);

    Engine::Routine LoadDepInfo();
    void CheckNewLoaders();
    void CheckQueue();

    inline static AssetBundleSystem* instance_ = nullptr;

    int _requestRemain = MAX_REQUEST;
    AssetBundleRequestQueue _requestQueue;
    // A set, so a batch of many requests is not walked at each request and each completion.
    Engine::HashSet<LoaderPtr> _currentLoadQueue;
    Engine::HashSet<LoaderPtr> _nonCompleteLoaderSet;
    Engine::HashSet<LoaderPtr> _thisTimeLoaderSet;
    // Keyed by views of the records' own names: a record leaves before its name goes.
    std::unordered_map<std::string_view, std::shared_ptr<AssetBundleInfo>> _loadedAssetBundle;
    // Keyed by views of the loaders' own names, or of `otherLoaderKeys_` for a loader asked for by a name
    // that is not its record's (found through the short name).
    std::unordered_map<std::string_view, LoaderPtr> _loaderCache;
    std::deque<std::string> otherLoaderKeys_;
    std::unordered_map<std::string, std::string> bundleNames_;
    bool _isCurrentLoading = false;
    AssetBundleLoadProgress _progress;
    std::unique_ptr<AssetBundleDataReader> _depInfoReader;
    std::function<void()> _initCallback;
    float _checkUnusedBundleTime = 0;
    AssetBundleRoutine depInfoRoutine_;
    // Every new record, and every record whose count has fallen since it was last looked at; a record
    // still counted by a dependent leaves until its count falls again.
    std::priority_queue<UnloadCandidate, std::vector<UnloadCandidate>, std::greater<>> unloadCandidates_;
    uint64_t nextLoadOrder_ = 0;
    // While a pass runs: the place it has reached. A record freed behind it waits for the next pass, as a
    // walk from the first record would only meet it then.
    std::optional<uint64_t> passAt_;
    std::vector<UnloadCandidate> nextPass_;
};

}  // namespace Zeph
