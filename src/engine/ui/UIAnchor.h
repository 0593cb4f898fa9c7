#pragma once
// One side of a widget held to a target: the target's matching edges are blended by `relative` (0 the
// left or bottom edge, 1 the right or top one) and moved by `absolute` UI units. The target is a widget's
// rectangle, a clipping panel's clip region, the root's screen, or else the object's position.

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct UIAnchor {
    Ref<SceneObject> target;
    float relative = 0;
    float absolute = 0;

    bool IsSet() const { return static_cast<bool>(target); }
    static const ClassInfo& StaticClass();
};

}  // namespace Engine
