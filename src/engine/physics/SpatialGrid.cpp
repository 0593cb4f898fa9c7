/*
 * Lists each box's id in the grid cells it reaches, and answers overlap and ray searches from
 * those lists. Add, Move and Remove keep the entries, the cell lists and the occupied range in
 * step; searches use that range to skip empty space. A search then either scans all entries or
 * goes through cells, marking ids so that a box in several cells is visited once. The marks are
 * shared, so a visit callback must not start another search on the same grid, nor change its
 * boxes.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Cell coordinates are packed 21 bits each into a key; anything farther out shares the outermost cells.
// Each part is at least 1, so no key is 0, the cell table's empty mark.
constexpr int32_t kCellLimit = (1 << 20) - 1;

float Along(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : cellSize_(cellSize), inverseCellSize_(1.0f / cellSize) {}

int32_t SpatialGrid::CellOf(float coordinate) const {
    // Floor rather than a plain cast, which rounds towards zero: with cells of 4, -0.5 belongs in
    // cell -1, not in cell 0 beside 0.5. The limits come before the cast because converting a
    // float outside the integer's range is undefined.
    const float cell = std::floor(coordinate * inverseCellSize_);
    if (!(cell > -kCellLimit)) return -kCellLimit;  // also catches NaN
    if (cell > kCellLimit) return kCellLimit;
    return static_cast<int32_t>(cell);
}

SpatialGrid::Cells SpatialGrid::CellsOf(const Bounds& box) const {
    Cells c;
    const Vector3 lo = box.Min(), hi = box.Max();
    for (int axis = 0; axis < 3; ++axis) {
        c.lo[axis] = CellOf(Along(lo, axis));
        c.hi[axis] = CellOf(Along(hi, axis));
    }
    return c;
}

uint64_t SpatialGrid::Key(int32_t x, int32_t y, int32_t z) {
    // Clamped cells run from -(2^20 - 1) to 2^20 - 1, so the shifted value runs from 1 to 2^21 - 1
    // and just fits 21 bits.
    auto part = [](int32_t v) { return static_cast<uint64_t>(v + kCellLimit + 1) & 0x1FFFFFu; };
    return part(x) | part(y) << 21 | part(z) << 42;
}

int32_t SpatialGrid::Add(const Bounds& box) {
    int32_t id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<int32_t>(entries_.size());
        entries_.emplace_back();
        seen_.push_back(0);
    }
    Entry& e = entries_[static_cast<size_t>(id)];
    e.box = box;
    e.cells = CellsOf(box);
    e.used = true;
    ++count_;
    Insert(id, e.cells, Cells{});
    Grow(e.cells);
    return id;
}

void SpatialGrid::Move(int32_t id, const Bounds& box) {
    Entry& e = entries_[static_cast<size_t>(id)];
    e.box = box;
    const Cells next = CellsOf(box);
    if (next == e.cells) return;
    const Cells previous = e.cells;
    e.cells = next;
    // A box going from x cells 0..1 to 1..2 is taken out of cell 0 and put into cell 2; its
    // listing in cell 1 stays.
    Erase(id, previous, next);
    Insert(id, next, previous);
    Grow(next);
}

void SpatialGrid::Remove(int32_t id) {
    Entry& e = entries_[static_cast<size_t>(id)];
    Erase(id, e.cells, Cells{});
    // Clears `used` so that full scans skip the slot; the cells had to be erased first, as their
    // range is read from this entry.
    e = Entry{};
    free_.push_back(id);
    if (--count_ == 0) {
        occupied_ = Cells{};
        extent_ = Bounds();
    }
}

void SpatialGrid::Insert(int32_t id, const Cells& cells, const Cells& kept) {
    for (int32_t x = cells.lo[0]; x <= cells.hi[0]; ++x)
        for (int32_t y = cells.lo[1]; y <= cells.hi[1]; ++y)
            for (int32_t z = cells.lo[2]; z <= cells.hi[2]; ++z)
                if (!kept.Holds(x, y, z)) cells_[Key(x, y, z)].push_back(id);
}

void SpatialGrid::Erase(int32_t id, const Cells& cells, const Cells& kept) {
    for (int32_t x = cells.lo[0]; x <= cells.hi[0]; ++x)
        for (int32_t y = cells.lo[1]; y <= cells.hi[1]; ++y)
            for (int32_t z = cells.lo[2]; z <= cells.hi[2]; ++z) {
                if (kept.Holds(x, y, z)) continue;
                const uint64_t key = Key(x, y, z);
                // Insert listed the id in every cell of its range, so the list and the id are both
                // there. The last id fills the gap, so order is lost: [5, 8, 9] without 5 becomes
                // [9, 8].
                std::vector<int32_t>& ids = *cells_.Find(key);
                *std::find(ids.begin(), ids.end(), id) = ids.back();
                ids.pop_back();
                if (ids.empty()) cells_.Erase(key);
            }
}

void SpatialGrid::Grow(const Cells& cells) {
    // Expects count_ to include this box already. A lone box replaces the range instead of joining
    // it: merged into the empty range 0..-1, a box in cell 5 would give 0..5.
    Cells grown = cells;
    if (count_ > 1)
        for (int axis = 0; axis < 3; ++axis) {
            grown.lo[axis] = std::min(occupied_.lo[axis], cells.lo[axis]);
            grown.hi[axis] = std::max(occupied_.hi[axis], cells.hi[axis]);
        }
    if (grown == occupied_) return;
    occupied_ = grown;
    // Kept, not worked out again by every ray cast.
    const Vector3 lo(static_cast<float>(occupied_.lo[0]), static_cast<float>(occupied_.lo[1]),
                     static_cast<float>(occupied_.lo[2]));
    // One past the last cell, as cell n ends where n + 1 begins: cells -1..1 of size 4 span -4 to
    // 8.
    const Vector3 hi(static_cast<float>(occupied_.hi[0] + 1), static_cast<float>(occupied_.hi[1] + 1),
                     static_cast<float>(occupied_.hi[2] + 1));
    extent_ = Bounds((lo + hi) * (0.5f * cellSize_), (hi - lo) * cellSize_);
}

Bounds SpatialGrid::Extent() const {
    return count_ == 0 ? Bounds() : extent_;
}

void SpatialGrid::BeginSearch() const {
    // When the counter wraps to 0, marks from long ago could match new search numbers, so they are
    // wiped; 0 stays the mark of an id not yet seen.
    if (++search_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        search_ = 1;
    }
}

bool SpatialGrid::Visit(int32_t id) const {
    uint32_t& mark = seen_[static_cast<size_t>(id)];
    if (mark == search_) return false;
    mark = search_;
    return true;
}

void SpatialGrid::ForEachOverlapping(const Bounds& box, FunctionRef<void(int32_t)> visit) const {
    if (count_ == 0) return;
    Cells range = CellsOf(box);
    for (int axis = 0; axis < 3; ++axis) {
        range.lo[axis] = std::max(range.lo[axis], occupied_.lo[axis]);
        range.hi[axis] = std::min(range.hi[axis], occupied_.hi[axis]);
    }
    // An axis has fewer than 2^21 cells, so the product of three fits in 64 bits.
    uint64_t cells = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (range.hi[axis] < range.lo[axis]) return;
        cells *= static_cast<uint64_t>(range.hi[axis] - range.lo[axis] + 1);
    }
    if (CheaperToLookAtAll(cells)) {
        for (size_t id = 0; id < entries_.size(); ++id)
            if (entries_[id].used && entries_[id].box.Intersects(box)) visit(static_cast<int32_t>(id));
        return;
    }
    BeginSearch();
    for (int32_t x = range.lo[0]; x <= range.hi[0]; ++x)
        for (int32_t y = range.lo[1]; y <= range.hi[1]; ++y)
            for (int32_t z = range.lo[2]; z <= range.hi[2]; ++z) {
                const std::vector<int32_t>* ids = cells_.Find(Key(x, y, z));
                if (!ids) continue;
                for (int32_t id : *ids)
                    if (Visit(id) && entries_[static_cast<size_t>(id)].box.Intersects(box)) visit(id);
            }
}

void SpatialGrid::ForEachAlongRay(const Ray& ray, float maxDistance,
                                  FunctionRef<float(int32_t)> visit) const {
    if (count_ == 0 || ray.direction.SqrMagnitude() == 0.0f) return;
    // A cast from inside what the grid holds, the usual one, enters it at once; the slab test would say so
    // at the cost of six divisions.
    float enter = 0.0f;
    if (!extent_.Contains(ray.origin) && !extent_.IntersectRay(ray, &enter)) return;
    if (enter > maxDistance) return;
    // A walk crosses each axis's occupied cells at most once.
    uint64_t walk = 0;
    for (int axis = 0; axis < 3; ++axis)
        walk += static_cast<uint64_t>(occupied_.hi[axis] - occupied_.lo[axis] + 1);
    // Here the ray is not tested against the boxes and the answers of `visit` are ignored, so
    // `visit` must do its own exact test and distance check.
    if (CheaperToLookAtAll(walk)) {
        for (size_t id = 0; id < entries_.size(); ++id)
            if (entries_[id].used) visit(static_cast<int32_t>(id));
        return;
    }
    // A walk from cell to cell along the ray: each step crosses the nearest cell boundary.
    const Vector3 start = ray.GetPoint(enter);
    int32_t cell[3];
    int32_t step[3];
    float next[3];    // distance along the ray to the next boundary on each axis
    float across[3];  // distance along the ray that crosses one cell on each axis
    for (int axis = 0; axis < 3; ++axis) {
        // Clamped because an entry point on the far face falls one cell outside: x = 8 with cells
        // of 4 is cell 2 when the last occupied one is 1.
        cell[axis] = std::clamp(CellOf(Along(start, axis)), occupied_.lo[axis], occupied_.hi[axis]);
        const float d = Along(ray.direction, axis);
        const float o = Along(ray.origin, axis);
        if (d > 0.0f) {
            step[axis] = 1;
            // Measured from the origin, not from the entry point, to compare directly with
            // `limit`. From x = 1 along +x in cells of 4, boundaries come at 3, 7, 11.
            next[axis] = (static_cast<float>(cell[axis] + 1) * cellSize_ - o) / d;
            across[axis] = cellSize_ / d;
        } else if (d < 0.0f) {
            step[axis] = -1;
            next[axis] = (static_cast<float>(cell[axis]) * cellSize_ - o) / d;
            across[axis] = -cellSize_ / d;
        } else {
            step[axis] = 0;
            next[axis] = across[axis] = Mathf::kInfinity;
        }
    }
    float limit = maxDistance;
    BeginSearch();
    while (true) {
        if (const std::vector<int32_t>* ids = cells_.Find(Key(cell[0], cell[1], cell[2])))
            for (int32_t id : *ids)
                if (Visit(id)) limit = std::min(limit, visit(id));
        const int axis = next[0] <= next[1] ? (next[0] <= next[2] ? 0 : 2) : (next[1] <= next[2] ? 1 : 2);
        // Cells further on lie past this boundary, so a best hit before it is final. With a hit at
        // 9 and the boundary at 7 the walk goes on, as the next cell may hold something nearer.
        if (next[axis] > limit) break;
        cell[axis] += step[axis];
        if (cell[axis] < occupied_.lo[axis] || cell[axis] > occupied_.hi[axis]) break;
        next[axis] += across[axis];
    }
}

}  // namespace Engine
