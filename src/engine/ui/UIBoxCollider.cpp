/*
 * Describes the hit box's stored fields and works out its rectangle, either from the widget it is
 * handed or from its own centre and size.
 */
#include "engine/ui/UIBoxCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

const ClassInfo& UIBoxCollider::StaticClass() {
    static const auto info = ComponentClass<UIBoxCollider>("UIBoxCollider")
                                 .Field<&UIBoxCollider::center_>("center")
                                 .Field<&UIBoxCollider::size_>("size")
                                 .Field<&UIBoxCollider::autoResize_>("autoResize")
                                 .Build();
    return *info;
}

Rect UIBoxCollider::LocalBox(const UIWidget* widget) const {
    if (autoResize_ && widget) return widget->LocalRect();
    // Rect starts at its minimum corner: centre (10, 0) with size (100, 100) gives x -40, y -50.
    return {center_.x - size_.x * 0.5f, center_.y - size_.y * 0.5f, size_.x, size_.y};
}

}  // namespace Engine
