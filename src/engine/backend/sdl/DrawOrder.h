#pragma once
// The order a camera draws its units in: by sorting layer (in the layers' order), then sorting order,
// ties in the order found. Renderers below a sorting group sort as one unit at the group's place and by
// their own layer and order inside it; a group inside a group is a unit of the outer one.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneObject;
class SortingGroup;

class DrawOrder {
public:
    struct Entry {
        const SceneObject* object;  // whose own and ancestors' groups apply
        int layer;                  // the sorting layer's place in the layers' order
        int order;
    };

    // Indices into `entries`, in drawing order.
    const std::vector<uint32_t>& Sort(const std::vector<Entry>& entries);

private:
    // One level of an entry's place: a group's, or at the last level the entry's own. `unit` tells
    // units of equal layer and order apart: the index of the first entry found in it.
    struct Step {
        int layer;
        int order;
        uint32_t unit;
    };
    void AddPath(const Entry& entry, uint32_t index);

    std::vector<Step> steps_;
    std::vector<uint32_t> begin_;  // each entry's first step, and one more for the end
    std::vector<const SortingGroup*> chain_;
    std::unordered_map<const SortingGroup*, uint32_t> firstFound_;
    std::vector<uint32_t> sorted_;
};

}  // namespace Engine
