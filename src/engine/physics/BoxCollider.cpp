/*
 * Computes a world box from a stored centre and size and the object's current transform, keeping
 * no world-space copy here.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& BoxCollider::StaticClass() {
    // Built once, on the first call; later calls return the same object.
    static const auto info = ComponentClass<BoxCollider>("BoxCollider")
                                 .Base<Collider>()
                                 .Field<&BoxCollider::center_>("center")
                                 .Field<&BoxCollider::size_>("size")
                                 .Build();
    return *info;
}

void BoxCollider::SetCenter(Vector3 center) {
    // Stored before ShapeChanged, so a shape computed during that call already uses the new
    // centre.
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

WorldShape BoxCollider::ComputeWorldShape() const {
    return WorldShape::Box(TransformedBox(GetTransform().LocalToWorldMatrix(), center_, size_));
}

}  // namespace Engine
