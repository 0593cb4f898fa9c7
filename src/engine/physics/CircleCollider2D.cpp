/*
 * Turns the circle's offset and radius into a world circle for the physics, and reports a radius
 * set through the setter as a changed shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& CircleCollider2D::StaticClass() {
    static const auto info = ComponentClass<CircleCollider2D>("CircleCollider2D")
                                 .Base<Collider2D>()
                                 .Field<&CircleCollider2D::radius_>("radius")
                                 .Build();
    return *info;
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

WorldShape CircleCollider2D::ComputeWorldShape() const {
    const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    // The first two matrix columns are the object's x and y axes in world space, so their lengths
    // are its scales whatever the rotation: with scales 2 and 3, radius 0.5 becomes 1.5.
    const float scale = Mathf::Max(Vector3(m(0, 0), m(1, 0), m(2, 0)).Magnitude(),
                                   Vector3(m(0, 1), m(1, 1), m(2, 1)).Magnitude());
    return WorldShape::Circle(m.MultiplyPoint3x4(Vector3(offset_)).XY(), Mathf::Abs(radius_) * scale);
}

}  // namespace Engine
