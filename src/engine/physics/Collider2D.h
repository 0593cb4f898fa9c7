#pragma once
// Base of the 2D colliders: a shape in its object's x-y plane, moved by an offset. 2D shapes lie flat in
// the plane; their depth plays no part.

#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace Engine {

class Collider2D : public Collider {
public:
    // Template fields: isTrigger, offset.
    static const ClassInfo& StaticClass();

    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    bool Is2D() const final { return true; }

protected:
    Vector2 offset_;
};

}  // namespace Engine
