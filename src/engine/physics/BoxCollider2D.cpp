/*
 * Computes a flat world box from a 2D size, an offset and the object's transform, by way of the
 * same helper as the 3D box.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& BoxCollider2D::StaticClass() {
    static const auto info = ComponentClass<BoxCollider2D>("BoxCollider2D")
                                 .Base<Collider2D>()
                                 .Field<&BoxCollider2D::size_>("size")
                                 .Build();
    return *info;
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

WorldShape BoxCollider2D::ComputeWorldShape() const {
    Bounds box = TransformedBox(GetTransform().LocalToWorldMatrix(), Vector3(offset_), Vector3(size_));
    // A tilt or the transform's depth can give the box a z centre and thickness; zeroing both lays
    // it in the z = 0 plane.
    box.center.z = box.extents.z = 0.0f;
    return WorldShape::Box(box);
}

}  // namespace Engine
