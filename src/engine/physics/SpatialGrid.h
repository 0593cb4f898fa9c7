#pragma once
// The broad phase: a uniform grid of cubic cells, kept in a hash map, each cell listing the boxes that
// reach into it. What a box overlaps, or what a ray passes, is found from the cells they cross only, so a
// search costs what the neighbourhood holds, not what the whole world holds. Where a search would cross
// more cells than there are boxes (a few boxes far apart), it looks at every box instead.

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/physics/CellTable.h"
#include "engine/reflect/FunctionRef.h"

namespace Engine {

class SpatialGrid {
public:
    static constexpr float kDefaultCellSize = 4.0f;

    explicit SpatialGrid(float cellSize = kDefaultCellSize);

    // Ids are small integers, reused after removal.
    int32_t Add(const Bounds& box);
    void Move(int32_t id, const Bounds& box);
    void Remove(int32_t id);
    const Bounds& Box(int32_t id) const { return entries_[static_cast<size_t>(id)].box; }
    size_t Count() const { return count_; }
    // Every cell anything has reached since the grid was last empty.
    Bounds Extent() const;

    // Every box that intersects `box` (touching faces count), once each.
    void ForEachOverlapping(const Bounds& box, FunctionRef<void(int32_t)> visit) const;
    // The boxes in the cells the ray crosses within `maxDistance`, once each, the nearer cells first (not
    // sorted within a cell). `visit` answers how far along the ray the search must still go: a search for
    // the nearest hit answers its best distance so far.
    void ForEachAlongRay(const Ray& ray, float maxDistance, FunctionRef<float(int32_t)> visit) const;

private:
    struct Cells {
        int32_t lo[3] = {0, 0, 0};
        int32_t hi[3] = {-1, -1, -1};
        bool operator==(const Cells&) const = default;
        bool Holds(int32_t x, int32_t y, int32_t z) const {
            return x >= lo[0] && x <= hi[0] && y >= lo[1] && y <= hi[1] && z >= lo[2] && z <= hi[2];
        }
    };
    struct Entry {
        Bounds box;
        Cells cells;
        bool used = false;
    };

    int32_t CellOf(float coordinate) const;
    Cells CellsOf(const Bounds& box) const;
    static uint64_t Key(int32_t x, int32_t y, int32_t z);
    // Both leave alone the cells in `kept`: a box moving by one cell only touches the cells at its edges.
    void Insert(int32_t id, const Cells& cells, const Cells& kept);
    void Erase(int32_t id, const Cells& cells, const Cells& kept);
    void Grow(const Cells& cells);
    bool Visit(int32_t id) const;  // true the first time in the current search
    bool CheaperToLookAtAll(uint64_t cellsToCross) const { return cellsToCross > count_; }
    void BeginSearch() const;

    float cellSize_;
    float inverseCellSize_;
    std::vector<Entry> entries_;
    std::vector<int32_t> free_;
    size_t count_ = 0;
    CellTable cells_;
    Cells occupied_;
    Bounds extent_;  // of the occupied cells
    // Searches mark what they have seen with their own number, so nothing is cleared between searches.
    mutable std::vector<uint32_t> seen_;
    mutable uint32_t search_ = 0;
};

}  // namespace Engine
