/*
 * Answers which source added first holds a path. Entries_ owns the sources, and pending_, listed_
 * and unlisted_ point into it, which works because an unordered_map keeps its elements in place
 * when it grows. A listing source waits in pending_ until the next Find moves it to listed_; the
 * others go straight to unlisted_.
 */
#include "engine/assets/AssetSourceIndex.h"

namespace Engine {

void AssetSourceIndex::Add(std::shared_ptr<const AssetSource> source) {
    const AssetSource* key = source.get();
    if (!key) return;
    const auto [it, added] = entries_.try_emplace(key, Entry{nextOrder_, std::move(source), kNotPending});
    if (!added) return;
    ++nextOrder_;
    Entry& entry = it->second;
    if (!key->Paths()) {
        unlisted_.emplace(entry.order, &entry);
        return;
    }
    entry.pendingSlot = pending_.size();
    pending_.push_back(&entry);
}

void AssetSourceIndex::Remove(const AssetSource& source) {
    const auto it = entries_.find(&source);
    if (it == entries_.end()) return;
    Entry& entry = it->second;
    // Not indexed yet: the last pending entry takes over the freed slot, so nothing has to shift.
    if (entry.pendingSlot != kNotPending) {
        Entry* last = pending_.back();
        pending_[entry.pendingSlot] = last;
        last->pendingSlot = entry.pendingSlot;
        pending_.pop_back();
    } else if (const auto paths = source.Paths()) {
        // Each listed path added one element, so one is erased per path, and a path listed twice
        // is matched twice. This needs Paths to give the same list as at indexing.
        for (const std::string& path : *paths) {
            auto [first, last] = listed_.equal_range(KeyOf(path));
            for (; first != last; ++first)
                if (first->second == &entry) {
                    listed_.erase(first);
                    break;
                }
        }
    } else {
        unlisted_.erase(entry.order);
    }
    // Comes last, since it destroys the entry the other containers pointed to.
    entries_.erase(it);
}

void AssetSourceIndex::IndexPending() {
    for (Entry* entry : pending_) {
        const auto paths = entry->source->Paths();
        for (const std::string& path : *paths) listed_.emplace(KeyOf(path), entry);
        entry->pendingSlot = kNotPending;
    }
    pending_.clear();
}

std::shared_ptr<const AssetSource> AssetSourceIndex::Find(std::string_view path) {
    IndexPending();
    const Entry* found = nullptr;
    const auto [first, last] = listed_.equal_range(KeyOf(path));
    for (auto it = first; it != last; ++it) {
        const Entry* entry = it->second;
        // Equal hashes come in no useful order, so the lowest order number is tracked, and
        // comparing it first spares needless Contains calls.
        if ((!found || entry->order < found->order) && entry->source->Contains(path)) found = entry;
    }
    // Only a source added before the one found can take its place.
    for (const auto& [order, entry] : unlisted_) {
        // The map runs in rising order: with order 5 found and unlisted sources 2 and 7, source 2
        // is asked and the loop stops at 7.
        if (found && order > found->order) break;
        if (entry->source->Contains(path)) return entry->source;
    }
    return found ? found->source : nullptr;
}

}  // namespace Engine
