#pragma once
// A 3D box: its centre and size in its object's space. A turned object gets the world box around it.

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    // Template fields: isTrigger, center, size.
    static const ClassInfo& StaticClass();

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

    bool Is2D() const override { return false; }
    WorldShape ComputeWorldShape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

}  // namespace Engine
