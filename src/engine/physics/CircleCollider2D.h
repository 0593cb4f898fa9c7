#pragma once
// A 2D circle around the offset in its object's x-y plane. Its radius grows with the larger of the
// object's x and y scales.

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
public:
    // Template fields: isTrigger, offset, radius.
    static const ClassInfo& StaticClass();

    float Radius() const { return radius_; }
    void SetRadius(float radius);

    WorldShape ComputeWorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
