#include "engine/physics/CellTable.h"

#include <utility>

namespace Engine {

namespace {
constexpr size_t kFirstCapacity = 16;
// Fibonacci hashing: the high bits of the product depend on every bit of the key.
constexpr uint64_t kSpread = 0x9E3779B97F4A7C15ull;
}  // namespace

size_t CellTable::Home(uint64_t key) const {
    return static_cast<size_t>((key * kSpread) >> shift_);
}

size_t CellTable::Probe(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t i = Home(key);
    while (slots_[i].key != key && slots_[i].key != 0) i = (i + 1) & mask;
    return i;
}

const std::vector<int32_t>* CellTable::Find(uint64_t key) const {
    if (used_ == 0) return nullptr;
    const Slot& slot = slots_[Probe(key)];
    return slot.key == key ? &slot.ids : nullptr;
}

std::vector<int32_t>* CellTable::Find(uint64_t key) {
    return const_cast<std::vector<int32_t>*>(std::as_const(*this).Find(key));
}

std::vector<int32_t>& CellTable::operator[](uint64_t key) {
    if (slots_.empty()) Rehash(kFirstCapacity);
    size_t i = Probe(key);
    if (slots_[i].key == key) return slots_[i].ids;
    if (2 * (used_ + 1) > slots_.size()) {
        Rehash(2 * slots_.size());
        i = Probe(key);
    }
    slots_[i].key = key;
    ++used_;
    return slots_[i].ids;
}

void CellTable::Erase(uint64_t key) {
    if (used_ == 0) return;
    size_t hole = Probe(key);
    if (slots_[hole].key != key) return;
    slots_[hole] = Slot{};
    --used_;
    // Later slots of the same run move back into the hole when their search would pass it, so that no
    // search stops short at the hole.
    const size_t mask = slots_.size() - 1;
    for (size_t j = (hole + 1) & mask; slots_[j].key != 0; j = (j + 1) & mask) {
        const size_t home = Home(slots_[j].key);
        // Whether home lies cyclically in (hole, j]: then the slot is found before the hole is reached.
        const bool stays = hole < j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (stays) continue;
        slots_[hole] = std::move(slots_[j]);
        slots_[j] = Slot{};
        hole = j;
    }
}

void CellTable::Rehash(size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_ = std::vector<Slot>(capacity);
    shift_ = 64;
    for (size_t c = capacity; c > 1; c >>= 1) --shift_;
    for (Slot& slot : old)
        if (slot.key != 0) {
            const size_t i = Probe(slot.key);
            slots_[i] = std::move(slot);
        }
}

}  // namespace Engine
