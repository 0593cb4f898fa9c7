/*
 * Holds the offset shared by the 2D shapes as a reflected field, and reports each offset set
 * through the setter as a changed shape.
 */
#include "engine/physics/Collider2D.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& Collider2D::StaticClass() {
    static const auto info = ComponentClass<Collider2D>("Collider2D")
                                 .Base<Collider>()
                                 .Field<&Collider2D::offset_>("offset")
                                 .Build();
    return *info;
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

}  // namespace Engine
