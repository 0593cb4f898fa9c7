/*
 * Keeps components in the order they were added and stores each one's index on the component
 * itself, so adding, removing and membership tests need no search.
 */
#include "engine/scene/TickList.h"

#include "engine/scene/Component.h"

namespace Engine {

void TickList::Add(Component& c) {
    if (c.listSlot_[slot_] >= 0) return;
    c.listSlot_[slot_] = static_cast<int32_t>(items_.size());
    items_.push_back(&c);
}

void TickList::Remove(Component& c) {
    const int32_t at = c.listSlot_[slot_];
    if (at < 0) return;
    items_[static_cast<size_t>(at)] = nullptr;
    c.listSlot_[slot_] = -1;
    ++holes_;
}

bool TickList::Contains(const Component& c) const { return c.listSlot_[slot_] >= 0; }

void TickList::Compact() {
    if (holes_ == 0) return;
    size_t out = 0;
    // Survivors only move toward the front, so writing in place never overwrites an unread entry.
    for (Component* c : items_) {
        if (!c) continue;
        c->listSlot_[slot_] = static_cast<int32_t>(out);
        items_[out++] = c;
    }
    items_.resize(out);
    holes_ = 0;
}

}  // namespace Engine
