/*
 * Sorts entries by comparing paths. AddPath turns an entry into a run of steps, one for each
 * enabled sorting group on it or its ancestors and a last one for itself; Sort lays the runs end
 * to end in steps_ and compares two of them level by level. The buffers are reused, so the
 * returned reference holds its result only until the next Sort.
 */
#include "engine/backend/sdl/DrawOrder.h"

#include <algorithm>

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

void DrawOrder::AddPath(const Entry& entry, uint32_t index) {
    chain_.clear();
    for (const Transform* t = &entry.object->GetTransform(); t; t = t->Parent()) {
        const auto* group = t->GetSceneObject().GetComponent<SortingGroup>();
        if (group && group->Enabled()) chain_.push_back(group);
    }
    // Outermost group first.
    for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) {
        const SortingGroup* group = *it;
        // The first entry found in a group sets its unit, and later ones get the same number. If
        // entries 0 and 2 share a group and 1 stands outside it, all at equal layer and order, the
        // outer units are 0, 0 and 1, which draws 0, 2, 1.
        const uint32_t unit = firstFound_.try_emplace(group, index).first->second;
        steps_.push_back({SortingLayers::Order(group->sortingLayerName), group->sortingOrder, unit});
    }
    // The index makes this last step unique, so ties keep the order found although std::sort is
    // not stable.
    steps_.push_back({entry.layer, entry.order, index});
}

const std::vector<uint32_t>& DrawOrder::Sort(const std::vector<Entry>& entries) {
    steps_.clear();
    begin_.clear();
    firstFound_.clear();
    sorted_.clear();
    for (uint32_t i = 0; i < entries.size(); ++i) {
        begin_.push_back(static_cast<uint32_t>(steps_.size()));
        AddPath(entries[i], i);
        sorted_.push_back(i);
    }
    begin_.push_back(static_cast<uint32_t>(steps_.size()));
    const auto before = [](const Step& a, const Step& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.unit < b.unit;
    };
    std::sort(sorted_.begin(), sorted_.end(), [&](uint32_t a, uint32_t b) {
        const Step* pa = steps_.data() + begin_[a];
        const Step* pb = steps_.data() + begin_[b];
        const Step* endA = steps_.data() + begin_[a + 1];
        const Step* endB = steps_.data() + begin_[b + 1];
        // The paths part at their first unlike level; down to there one unit holds both.
        for (; pa != endA && pb != endB; ++pa, ++pb) {
            if (before(*pa, *pb)) return true;
            if (before(*pb, *pa)) return false;
        }
        return a < b;
    });
    return sorted_;
}

}  // namespace Engine
