#pragma once
// Base of the loaders: one loader reads one bundle and calls back everyone waiting for it. The bundle
// system creates, queues and keeps them.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/bundles/AssetBundleData.h"
#include "data/bundles/LoadState.h"

namespace Zeph {

class AssetBundleInfo;
class AssetBundleSystem;
class NormalAssetBundleLoader;

// A completion handler that can be taken back: copies of one handler compare equal, two handlers made
// separately never do. The record is null when the bundle is unknown or failed to load. A callable and its
// count share one allocation; a loader waiting for its dependency is held by a weak pointer alone, as
// every loader with dependencies waits on each of them.
class LoadAssetCompleteHandler {
public:
    LoadAssetCompleteHandler() = default;
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, LoadAssetCompleteHandler> &&
                                       std::is_invocable_v<F&, const std::shared_ptr<AssetBundleInfo>&>>>
    LoadAssetCompleteHandler(F function)  // NOLINT(google-explicit-constructor)
        : target_(std::shared_ptr<const Callable>(
              std::make_shared<const Holding<std::decay_t<F>>>(std::move(function)))) {}
    // The loader is told that one of its dependencies is done, while it lives.
    static LoadAssetCompleteHandler Waiting(std::weak_ptr<NormalAssetBundleLoader> loader);

    void operator()(const std::shared_ptr<AssetBundleInfo>& info) const;
    explicit operator bool() const { return target_.index() != 0; }
    bool operator==(const LoadAssetCompleteHandler& other) const;

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(const std::shared_ptr<AssetBundleInfo>& info) const = 0;
    };
    template <class F>
    struct Holding final : Callable {
        explicit Holding(F f) : function(std::move(f)) {}
        void Call(const std::shared_ptr<AssetBundleInfo>& info) const override { function(info); }
        mutable F function;  // called as the caller wrote it, state and all
    };

    std::variant<std::monostate, std::shared_ptr<const Callable>, std::weak_ptr<NormalAssetBundleLoader>>
        target_;
};

class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
public:
    // A loader of a name the dependency table does not know.
    AssetBundleLoader(std::string name, AssetBundleSystem& system);
    // A loader of the record's bundle, named by the record's full name.
    AssetBundleLoader(std::shared_ptr<AssetBundleData> record, AssetBundleSystem& system);
    virtual ~AssetBundleLoader() = default;
    AssetBundleLoader(const AssetBundleLoader&) = delete;
    AssetBundleLoader& operator=(const AssetBundleLoader&) = delete;

    // Negative when this loader goes first: the higher priority, then the one made earlier.
    virtual int CompareTo(const AssetBundleLoader& other) const;
    virtual void Start() {}
    virtual void LoadBundle() {}
    virtual std::shared_ptr<AssetBundleInfo> LoadBundleSync() { return nullptr; }
    virtual bool isComplete() const;
    // Call the handlers, then report to the system.
    virtual void Complete();
    virtual void Error();

    int prority() const { return _prority; }
    // A change is pushed down to the dependency loaders.
    void prority(int value);
    // Raises every dependency loader below this loader's priority to it, down the tree; iterative, since
    // dependency chains may be far deeper than the call stack.
    void RefreshPrority();

    inline static int idCounter = 0;

    std::vector<LoadAssetCompleteHandler> onComplete;
    // None for an unknown bundle.
    const std::shared_ptr<AssetBundleData> bundleData;

private:
    std::string ownName_;  // the name of an unknown bundle

public:
    // The record's own text, which the record keeps while the loader holds it; else the name asked for.
    const std::string& bundleName;
    std::shared_ptr<AssetBundleInfo> bundleInfo;
    AssetBundleSystem& bundleSystem;
    LoadState state = LoadState::State_None;
    std::vector<std::shared_ptr<AssetBundleLoader>> depLoaders;
    const int id;

private:
    // A handler added while they run waits for the next completion.
    void FireHandlers();
    // Through the system, whose request queue is ordered by priority.
    void SetPrority(int value);

    int _prority = 0;
};

}  // namespace Zeph
