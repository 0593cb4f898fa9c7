/*
 * Carries the shared part of a loader's life: its name, its place in the order of loading, and the
 * report at its end. A priority change goes through the system's queue and then down the
 * dependency loaders. Complete and Error both call the waiting handlers with bundleInfo and
 * afterwards tell the system how the load ended. A handler is either a callable or a weak link to
 * a loader that waits for this one.
 */
#include "data/bundles/AssetBundleLoader.h"

#include <utility>

#include "data/bundles/AssetBundleSystem.h"
#include "data/bundles/NormalAssetBundleLoader.h"

namespace Zeph {

LoadAssetCompleteHandler LoadAssetCompleteHandler::Waiting(std::weak_ptr<NormalAssetBundleLoader> loader) {
    LoadAssetCompleteHandler handler;
    handler.target_ = std::move(loader);
    return handler;
}

// An empty handler does nothing, and a waiting loader that is already gone is passed over
// silently.
void LoadAssetCompleteHandler::operator()(const std::shared_ptr<AssetBundleInfo>& info) const {
    if (const auto* callable = std::get_if<std::shared_ptr<const Callable>>(&target_))
        (*callable)->Call(info);
    else if (const auto* waiting = std::get_if<std::weak_ptr<NormalAssetBundleLoader>>(&target_))
        if (const auto loader = waiting->lock()) loader->OnDepComplete();
}

bool LoadAssetCompleteHandler::operator==(const LoadAssetCompleteHandler& other) const {
    if (target_.index() != other.target_.index()) return false;
    if (const auto* callable = std::get_if<std::shared_ptr<const Callable>>(&target_))
        return *callable == std::get<std::shared_ptr<const Callable>>(other.target_);
    if (const auto* waiting = std::get_if<std::weak_ptr<NormalAssetBundleLoader>>(&target_)) {
        const auto& theirs = std::get<std::weak_ptr<NormalAssetBundleLoader>>(other.target_);
        // Neither pointer ordered before the other means both share one owner. This compares
        // without locking and still works after the loader has gone.
        return !waiting->owner_before(theirs) && !theirs.owner_before(*waiting);
    }
    return true;
}

AssetBundleLoader::AssetBundleLoader(std::string name, AssetBundleSystem& system)
    : ownName_(std::move(name)), bundleName(ownName_), bundleSystem(system), id(idCounter++) {}

AssetBundleLoader::AssetBundleLoader(std::shared_ptr<AssetBundleData> record, AssetBundleSystem& system)
    : bundleData(std::move(record)),
      bundleName(bundleData->fullName),
      bundleSystem(system),
      id(idCounter++) {}

int AssetBundleLoader::CompareTo(const AssetBundleLoader& other) const {
    // A loader of priority 5 gives -1 against one of priority 3. At equal priority, id 7 goes
    // before id 9.
    if (_prority != other._prority) return _prority > other._prority ? -1 : 1;
    return id < other.id ? -1 : (id > other.id ? 1 : 0);
}

bool AssetBundleLoader::isComplete() const {
    return state == LoadState::State_Error || state == LoadState::State_Complete;
}

void AssetBundleLoader::prority(int value) {
    if (value == _prority) return;
    SetPrority(value);
    RefreshPrority();
}

void AssetBundleLoader::SetPrority(int value) {
    // The value is assigned inside the callback, not beforehand, so that the system controls when
    // the key its queue is sorted by changes.
    bundleSystem.ReorderRequest(*this, [this, value] { _prority = value; });
}

void AssetBundleLoader::RefreshPrority() {
    // Every loader raised here takes this loader's priority, so none is raised twice and a cycle ends.
    std::vector<const AssetBundleLoader*> raised;
    const auto raiseBelow = [this, &raised](const AssetBundleLoader& loader) {
        for (const auto& dependency : loader.depLoaders) {
            // With priority 5 here, a dependency at 2 is raised to 5 and its own dependencies are
            // visited later. One at 7 is left alone and the walk does not go below it.
            if (dependency->_prority >= _prority) continue;
            dependency->SetPrority(_prority);
            raised.push_back(dependency.get());
        }
    };
    raiseBelow(*this);
    while (!raised.empty()) {
        const AssetBundleLoader* loader = raised.back();
        raised.pop_back();
        raiseBelow(*loader);
    }
}

void AssetBundleLoader::FireHandlers() {
    // The list is taken out first, so a handler that adds another cannot disturb the loop.
    std::vector<LoadAssetCompleteHandler> handlers = std::exchange(onComplete, {});
    for (const auto& handler : handlers) handler(bundleInfo);
    // The list's storage serves the handlers of the next load, unless one of these has started a list.
    handlers.clear();
    if (onComplete.empty()) onComplete.swap(handlers);
}

void AssetBundleLoader::Complete() {
    const auto keep = shared_from_this();  // a handler may drop the system's last reference
    FireHandlers();
    // The system hears of it after the handlers have run, so they still see the state from before
    // LoadComplete.
    bundleSystem.LoadComplete(*this);
}

void AssetBundleLoader::Error() {
    const auto keep = shared_from_this();
    FireHandlers();
    bundleSystem.LoadError(*this);
}

}  // namespace Zeph
