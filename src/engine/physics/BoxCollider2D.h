#pragma once
// A 2D box: its size in its object's x-y plane around the offset. A turned object gets the box around it.

#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
public:
    // Template fields: isTrigger, offset, size.
    static const ClassInfo& StaticClass();

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

    WorldShape ComputeWorldShape() const override;

private:
    Vector2 size_ = Vector2::One();
};

}  // namespace Engine
