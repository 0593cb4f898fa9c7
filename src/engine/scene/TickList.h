#pragma once
// An ordered list of components for one callback. Removal leaves a hole (so a walk in progress is
// never disturbed); holes are squeezed out between walks.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

class TickList {
public:
    explicit TickList(int slot) : slot_(slot) {}
    void Add(Component& c);
    void Remove(Component& c);
    bool Contains(const Component& c) const;
    // Calls fn on the members present when the walk began; members added meanwhile wait for the next.
    template <class F>
    void Walk(F&& fn) {
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = items_[i]) fn(*c);
    }
    // Like Walk, but also reaches members added during the walk.
    template <class F>
    void Drain(F&& fn) {
        for (size_t i = 0; i < items_.size(); ++i)
            if (Component* c = items_[i]) fn(*c);
    }
    void Compact();
    size_t Size() const { return items_.size() - holes_; }

private:
    int slot_;
    std::vector<Component*> items_;
    size_t holes_ = 0;
};

}  // namespace Engine
