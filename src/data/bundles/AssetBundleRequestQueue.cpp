/*
 * Keeps waiting loaders in a set ordered by CompareTo and reuses its nodes, so that a loader
 * joining after another was taken off usually needs no allocation.
 */
#include "data/bundles/AssetBundleRequestQueue.h"

namespace Zeph {

void AssetBundleRequestQueue::Push(LoaderPtr loader) {
    if (spare_.empty()) {
        loaders_.insert(std::move(loader));
        return;
    }
    Loaders::node_type node = std::move(spare_.back());
    spare_.pop_back();
    node.value() = std::move(loader);
    auto placed = loaders_.insert(std::move(node));
    // An equal loader was already waiting and the node came back unused; clearing it stops the
    // spare list from keeping this loader alive.
    if (!placed.inserted) {
        placed.node.value() = nullptr;
        spare_.push_back(std::move(placed.node));
    }
}

AssetBundleRequestQueue::LoaderPtr AssetBundleRequestQueue::PopFirst() {
    if (loaders_.empty()) return nullptr;
    Loaders::node_type node = loaders_.extract(loaders_.begin());
    LoaderPtr first = std::move(node.value());
    if (spare_.size() < kSpareLimit) spare_.push_back(std::move(node));
    return first;
}

void AssetBundleRequestQueue::Reorder(const AssetBundleLoader& loader, const std::function<void()>& change) {
    const auto it = loaders_.find(loader);
    if (it == loaders_.end()) {
        change();
        return;
    }
    // A set never re-sorts an element in place, so the node must leave under the old priority and
    // return under the new one.
    auto node = loaders_.extract(it);
    change();
    loaders_.insert(std::move(node));
}

}  // namespace Zeph
