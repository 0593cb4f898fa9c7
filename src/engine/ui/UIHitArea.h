#pragma once
// Where a hit box lay in the last layout pass, for the UI camera's picking.

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/DrawList.h"

namespace Engine {

struct UIHitArea {
    Ref<SceneObject> object;
    DrawCorners corners;  // root units
    bool clipped = false;
    Rect clip;            // the panel's clip; a point outside it misses
    int panelDepth = 0;
    int widgetDepth = 0;  // of the widget on the same object, 0 without one
    uint32_t order = 0;   // drawing order among equal depths
    int layer = 0;

    // The box (a parallelogram after rotation or shear) and the clip hold the point.
    bool Contains(Vector2 p) const;
    // Drawn over `other`: by panel depth, then widget depth, then walk order.
    bool Above(const UIHitArea& other) const {
        if (panelDepth != other.panelDepth) return panelDepth > other.panelDepth;
        if (widgetDepth != other.widgetDepth) return widgetDepth > other.widgetDepth;
        return order > other.order;
    }
};

}  // namespace Engine
