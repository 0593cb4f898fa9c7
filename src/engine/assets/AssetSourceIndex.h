#pragma once
// The asset manager's sources in the order they were added, found by path: the first added that holds a
// path gives it. Sources that list their paths (bundles, thousands of them in a big batch) are indexed
// by path, so neither a lookup nor a removal walks them all; the others (folders, a few) are asked one
// by one. A listed source is indexed at the first lookup after it was added, so one that comes and goes
// between lookups costs no indexing at all. Not thread-safe; its owner locks.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace Engine {

class AssetSourceIndex {
public:
    // A source added again keeps its first place.
    void Add(std::shared_ptr<const AssetSource> source);
    void Remove(const AssetSource& source);
    // Null when no source holds the path.
    std::shared_ptr<const AssetSource> Find(std::string_view path);

private:
    struct Entry {
        uint64_t order;
        std::shared_ptr<const AssetSource> source;
        // Its place among the listed sources still to index, or kNotPending.
        size_t pendingSlot;
    };
    static constexpr size_t kNotPending = SIZE_MAX;

    static size_t KeyOf(std::string_view path) { return std::hash<std::string_view>{}(path); }
    void IndexPending();

    uint64_t nextOrder_ = 0;
    std::unordered_map<const AssetSource*, Entry> entries_;
    std::vector<Entry*> pending_;
    // By the hash of each listed path; two paths that share a hash are told apart by Contains.
    std::unordered_multimap<size_t, const Entry*> listed_;
    std::map<uint64_t, const Entry*> unlisted_;
};

}  // namespace Engine
