#pragma once
// The loaders whose dependencies are done, in the order their reads start: the higher priority first,
// then the loader made first. The order is kept as loaders join and as their priorities change, so
// taking the next one costs a lookup, not a sort of every waiting loader each frame. Every bundle read
// passes through once, so the places of loaders taken off are kept for the next ones to join.

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "data/bundles/AssetBundleLoader.h"

namespace Zeph {

class AssetBundleRequestQueue {
public:
    using LoaderPtr = std::shared_ptr<AssetBundleLoader>;

    // A loader already waiting keeps its place.
    void Push(LoaderPtr loader);
    // Null when none is waiting.
    LoaderPtr PopFirst();
    // Runs `change`, which alters the loader's priority, with the loader out of the order.
    void Reorder(const AssetBundleLoader& loader, const std::function<void()>& change);
    bool Empty() const { return loaders_.empty(); }
    void Clear() { loaders_.clear(); }

private:
    struct Order {
        using is_transparent = void;
        bool operator()(const LoaderPtr& a, const LoaderPtr& b) const { return a->CompareTo(*b) < 0; }
        bool operator()(const LoaderPtr& a, const AssetBundleLoader& b) const { return a->CompareTo(b) < 0; }
        bool operator()(const AssetBundleLoader& a, const LoaderPtr& b) const { return a.CompareTo(*b) < 0; }
    };

    using Loaders = std::set<LoaderPtr, Order>;
    // As many places as the reads that start in a frame, about; more would only hold memory after a big
    // batch.
    static constexpr size_t kSpareLimit = 128;

    Loaders loaders_;
    std::vector<Loaders::node_type> spare_;
};

}  // namespace Zeph
