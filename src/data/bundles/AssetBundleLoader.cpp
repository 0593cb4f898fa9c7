#include "data/bundles/AssetBundleLoader.h"

#include "data/bundles/AssetBundleSystem.h"

namespace Zeph {

AssetBundleLoader::AssetBundleLoader(std::string name, AssetBundleSystem& system)
    : bundleName(std::move(name)), bundleSystem(system), id(idCounter++) {}

int AssetBundleLoader::CompareTo(const AssetBundleLoader& other) const {
    if (_prority != other._prority) return _prority > other._prority ? -1 : 1;
    return id < other.id ? -1 : (id > other.id ? 1 : 0);
}

bool AssetBundleLoader::isComplete() const {
    return state == LoadState::State_Error || state == LoadState::State_Complete;
}

void AssetBundleLoader::prority(int value) {
    if (value == _prority) return;
    _prority = value;
    RefreshPrority();
}

void AssetBundleLoader::RefreshPrority() {
    for (const auto& dependency : depLoaders) {
        if (dependency->_prority >= _prority) continue;
        dependency->_prority = _prority;
        dependency->RefreshPrority();
    }
}

void AssetBundleLoader::FireHandlers() {
    const std::vector<LoadAssetCompleteHandler> handlers = std::move(onComplete);
    onComplete.clear();
    for (const auto& handler : handlers) handler(bundleInfo);
}

void AssetBundleLoader::Complete() {
    const auto keep = shared_from_this();  // a handler may drop the system's last reference
    FireHandlers();
    bundleSystem.LoadComplete(*this);
}

void AssetBundleLoader::Error() {
    const auto keep = shared_from_this();
    FireHandlers();
    bundleSystem.LoadError(*this);
}

}  // namespace Zeph
