#pragma once
// What the reader knows about each object id. Ids of standard streams are small and dense, so most live
// in flat tables; the tables only grow in step with the lookups made, and stray ids go to a map, so a
// hostile id never makes the reader allocate beyond what the stream's length allows.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine::Nrbf {

enum class IdState : uint8_t {
    Unseen,
    Pending,  // referenced, not read yet: index heads the list of fix-ups
    Record,   // index into the read records
    String,   // index into the read strings
    Value,    // a top-level value object: index into the value sources
    Dropped,  // parsed and ignored (comparers, unused slots)
    Inline,   // a value written inside another object; nothing may refer to it
};

struct IdEntry {
    IdState state = IdState::Unseen;
    uint32_t index = 0;
};

class IdTable {
public:
    IdEntry& At(int32_t id) {
        ++lookups_;
        const uint64_t magnitude = Magnitude(id);
        auto& dense = id < 0 ? negative_ : positive_;
        if (magnitude < dense.size()) return dense[magnitude];
        if (magnitude <= 2 * lookups_ + kSlack) {
            dense.resize(std::max<size_t>(magnitude + 1, dense.size() + dense.size() / 2));
            TakeIntoDense(id < 0, dense);
            return dense[magnitude];
        }
        return sparse_[id];
    }

    // The first id still waiting for its object, for the error message; 0 when none.
    int32_t FirstPending() const {
        for (size_t i = 0; i < positive_.size(); ++i)
            if (positive_[i].state == IdState::Pending) return static_cast<int32_t>(i);
        for (size_t i = 0; i < negative_.size(); ++i)
            if (negative_[i].state == IdState::Pending) return -static_cast<int32_t>(i);
        for (const auto& [id, e] : sparse_)
            if (e.state == IdState::Pending) return id;
        return 0;
    }

private:
    static uint64_t Magnitude(int32_t id) {
        return id < 0 ? uint64_t{0} - static_cast<int64_t>(id) : static_cast<uint64_t>(id);
    }
    // Stray ids the grown table now covers move into it, so what is known of them is found there.
    void TakeIntoDense(bool negative, std::vector<IdEntry>& dense) {
        for (auto it = sparse_.begin(); it != sparse_.end();) {
            const uint64_t magnitude = Magnitude(it->first);
            if ((it->first < 0) == negative && magnitude < dense.size()) {
                dense[magnitude] = it->second;
                it = sparse_.erase(it);
            } else {
                ++it;
            }
        }
    }

    static constexpr uint64_t kSlack = 4096;
    std::vector<IdEntry> positive_;
    std::vector<IdEntry> negative_;
    std::unordered_map<int32_t, IdEntry> sparse_;
    uint64_t lookups_ = 0;
};

}  // namespace Engine::Nrbf
