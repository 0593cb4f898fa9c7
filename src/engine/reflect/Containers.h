#pragma once
// Collections whose stored shape (capacity, bucket count, enumeration order) follows the standard
// runtime collections that our data files were designed around.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// A growable list. Distinct from a plain std::vector (which stands for a fixed array) so that the
// serialiser can tell the two stored shapes apart.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List() = default;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

// Bucket counts the standard dictionary and hash set go through as they grow.
int32_t HashPrimeAtLeast(int32_t min);

// Insertion-ordered dictionary. Removed slots are reused by later insertions, so enumeration order
// after a removal matches the standard dictionary's.
template <class K, class V, class Hash = std::hash<K>>
class Dictionary {
public:
    struct Entry {
        K key;
        V value;
    };

    bool Add(K key, V value) {
        if (index_.count(key)) return false;
        Place(std::move(key), std::move(value));
        return true;
    }
    // Inserts or overwrites, like the indexer's setter.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return slots_[it->second]->value;
        return Place(key, V{});
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        slots_[it->second].reset();
        free_.push_back(it->second);
        index_.erase(it);
        ++version_;
        return true;
    }
    void Clear() {
        if (!slots_.empty()) ++version_;
        slots_.clear();
        free_.clear();
        index_.clear();
    }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->value;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->value;
    }
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    size_t Count() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }

    // Bucket count as the standard dictionary would hold it: 0 until the first insertion.
    int32_t HashSize() const { return hashSize_; }
    int32_t Version() const { return version_; }

    template <class F>
    void ForEach(F&& fn) const {
        for (const auto& s : slots_)
            if (s) fn(s->key, s->value);
    }
    template <class F>
    void ForEach(F&& fn) {
        for (auto& s : slots_)
            if (s) fn(s->key, s->value);
    }

    bool operator==(const Dictionary& o) const {
        if (Count() != o.Count()) return false;
        bool same = true;
        ForEach([&](const K& k, const V& v) {
            const V* ov = o.Find(k);
            if (!ov || !(*ov == v)) same = false;
        });
        return same;
    }

private:
    V& Place(K key, V value) {
        size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = slots_.size();
            slots_.emplace_back();
        }
        index_.emplace(key, slot);
        slots_[slot].emplace(Entry{std::move(key), std::move(value)});
        ++version_;
        if (hashSize_ == 0) hashSize_ = HashPrimeAtLeast(0);
        if (static_cast<int32_t>(slots_.size()) > hashSize_) hashSize_ = HashPrimeAtLeast(2 * hashSize_);
        return slots_[slot]->value;
    }

    std::vector<std::optional<Entry>> slots_;
    std::vector<size_t> free_;
    std::unordered_map<K, size_t, Hash> index_;
    int32_t hashSize_ = 0;
    int32_t version_ = 0;
};

// Insertion-ordered hash set with the same slot reuse as Dictionary.
template <class T, class Hash = std::hash<T>>
class HashSet {
public:
    bool Add(T value) {
        if (index_.count(value)) return false;
        size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = slots_.size();
            slots_.emplace_back();
        }
        index_.emplace(value, slot);
        slots_[slot].emplace(std::move(value));
        ++version_;
        if (capacity_ == 0) capacity_ = HashPrimeAtLeast(0);
        if (static_cast<int32_t>(slots_.size()) > capacity_) capacity_ = HashPrimeAtLeast(2 * capacity_);
        return true;
    }
    bool Remove(const T& value) {
        auto it = index_.find(value);
        if (it == index_.end()) return false;
        slots_[it->second].reset();
        free_.push_back(it->second);
        index_.erase(it);
        ++version_;
        return true;
    }
    void Clear() {
        if (!slots_.empty()) ++version_;
        slots_.clear();
        free_.clear();
        index_.clear();
    }
    bool Contains(const T& value) const { return index_.count(value) != 0; }
    size_t Count() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }
    int32_t Capacity() const { return capacity_; }
    int32_t Version() const { return version_; }

    template <class F>
    void ForEach(F&& fn) const {
        for (const auto& s : slots_)
            if (s) fn(*s);
    }

    bool operator==(const HashSet& o) const {
        if (Count() != o.Count()) return false;
        bool same = true;
        ForEach([&](const T& v) { same = same && o.Contains(v); });
        return same;
    }

private:
    std::vector<std::optional<T>> slots_;
    std::vector<size_t> free_;
    std::unordered_map<T, size_t, Hash> index_;
    int32_t capacity_ = 0;
    int32_t version_ = 0;
};

}  // namespace Engine
