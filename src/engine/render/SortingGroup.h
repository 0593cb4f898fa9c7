#pragma once
// Makes the renderers below its object (its own included) sort as one unit: among everything else a
// camera draws, the unit takes the group's sorting layer and order, and inside it the renderers keep
// their own order. Nothing of another unit is drawn between two renderers of one group. A group below a
// group is a unit inside the outer one.

#include <cstdint>
#include <string>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

class SortingGroup final : public Component {
public:
    // Template fields: sortingLayerName, sortingOrder.
    static const ClassInfo& StaticClass();

    std::string sortingLayerName = "Default";
    int32_t sortingOrder = 0;
};

}  // namespace Engine
