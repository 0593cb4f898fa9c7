#pragma once
// The spatial grid's cells by key: open addressing with linear probing over a table of a power-of-two size,
// keys spread by a multiplicative hash, at most half full. A line cast looks up every cell it crosses, and
// the standard map's lookups (a division each) were most of its cost. Key 0 marks an empty slot, so it is
// never a cell's key.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class CellTable {
public:
    // The ids of the cell, or null when nothing is in it.
    const std::vector<int32_t>* Find(uint64_t key) const;
    std::vector<int32_t>* Find(uint64_t key);
    // The cell's ids, an empty list added when it has none.
    std::vector<int32_t>& operator[](uint64_t key);
    // Nothing when the cell is not there.
    void Erase(uint64_t key);
    size_t Size() const { return used_; }

private:
    struct Slot {
        uint64_t key = 0;
        std::vector<int32_t> ids;
    };

    size_t Home(uint64_t key) const;
    // The slot holding the key, or the empty slot where its search ends.
    size_t Probe(uint64_t key) const;
    void Rehash(size_t capacity);

    std::vector<Slot> slots_;
    size_t used_ = 0;
    int shift_ = 64;
};

}  // namespace Engine
