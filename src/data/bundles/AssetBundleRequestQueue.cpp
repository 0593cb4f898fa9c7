#include "data/bundles/AssetBundleRequestQueue.h"

namespace Zeph {

void AssetBundleRequestQueue::Push(LoaderPtr loader) {
    loaders_.insert(std::move(loader));
}

AssetBundleRequestQueue::LoaderPtr AssetBundleRequestQueue::PopFirst() {
    if (loaders_.empty()) return nullptr;
    return std::move(loaders_.extract(loaders_.begin()).value());
}

void AssetBundleRequestQueue::Reorder(const AssetBundleLoader& loader, const std::function<void()>& change) {
    const auto it = loaders_.find(loader);
    if (it == loaders_.end()) {
        change();
        return;
    }
    auto node = loaders_.extract(it);
    change();
    loaders_.insert(std::move(node));
}

}  // namespace Zeph
