#pragma once
// Object ids by key for the writer: an open-addressing table of small slots, so the many strings and
// records of a large file cost no allocation each and the table stays cache-friendly.

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine::Nrbf {

template <class Key, class Hash = std::hash<Key>>
class IdMap {
public:
    // The id stored under key, or the one made by make() and stored now.
    template <class Make>
    int32_t FindOrAdd(const Key& key, Make&& make, bool& added) {
        if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
        const size_t hash = Mix(Hash()(key));
        const auto tag = static_cast<uint32_t>(hash >> 32);
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.entry == 0) {
                entries_.push_back(Entry{key, hash, make()});
                s = Slot{tag, static_cast<uint32_t>(entries_.size())};
                added = true;
                return entries_.back().id;
            }
            if (s.tag == tag && entries_[s.entry - 1].key == key) {
                added = false;
                return entries_[s.entry - 1].id;
            }
        }
    }

    // Starts loading the slot a later FindOrAdd of key looks at first.
    void Prefetch(const Key& key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Mix(Hash()(key)) & mask_]);
    }

private:
    // Pointer hashes are the addresses themselves, whose low bits are all alike.
    static size_t Mix(size_t h) {
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        return h ^ (h >> 33);
    }

    struct Entry {
        Key key;
        size_t hash;
        int32_t id;
    };
    struct Slot {
        uint32_t tag = 0;    // high bits of the hash
        uint32_t entry = 0;  // index + 1 into entries_; 0 is free
    };

    void Grow() {
        slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        for (size_t e = 0; e < entries_.size(); ++e) {
            const size_t hash = entries_[e].hash;
            size_t i = hash & mask_;
            while (slots_[i].entry != 0) i = (i + 1) & mask_;
            slots_[i] = Slot{static_cast<uint32_t>(hash >> 32), static_cast<uint32_t>(e + 1)};
        }
    }

    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
    size_t mask_ = 0;
};

}  // namespace Engine::Nrbf
