/*
 * Keeps a value within its range and mirrors it in the placement of a fill picture and a handle.
 * SetValue stores the clamped value, moves both through Show and only then runs the callbacks, so
 * they see the slider already updated. OnCreated does the same for the template's value but runs
 * no callbacks.
 */
#include "engine/ui/canvas/CanvasSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Transform.h"

namespace Engine {

const ClassInfo& CanvasSlider::StaticClass() {
    static const auto info = ComponentClass<CanvasSlider>("CanvasSlider")
                                 .Field<&CanvasSlider::minValue_>("minValue")
                                 .Field<&CanvasSlider::maxValue_>("maxValue")
                                 .Field<&CanvasSlider::value_>("value")
                                 .Field<&CanvasSlider::width_>("width")
                                 .Field<&CanvasSlider::height_>("height")
                                 .Field<&CanvasSlider::fill_>("fillRect")
                                 .Field<&CanvasSlider::handle_>("handleRect")
                                 .Build();
    return *info;
}

// Returns whether the value changed. NaN becomes the minimum, since a clamp would let it through.
bool CanvasSlider::StoreValue(float value) {
    // A reversed range from a template holds only its minimum.
    value = std::isnan(value) ? minValue_ : std::clamp(value, minValue_, std::max(minValue_, maxValue_));
    // Also ends the recursion when a callback sets the value the slider already has.
    if (value == value_) return false;
    value_ = value;
    return true;
}

void CanvasSlider::SetValue(float value) {
    if (!StoreValue(value)) return;
    Show();
    // A callback may destroy the slider.
    const Ref<Component> self(this);
    // A copy, so callbacks can add or remove entries without disturbing the loop.
    const auto callbacks = onValueChanged;
    for (const auto& callback : callbacks) {
        if (!self) return;
        // Reads the current value: if an earlier callback set another one, the later ones are
        // given that.
        if (callback) callback(value_);
    }
}

float CanvasSlider::NormalizedValue() const {
    // Avoids dividing by zero; the negated form also catches NaN bounds.
    if (!(maxValue_ > minValue_)) return 0;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void CanvasSlider::SetFillRect(RawImage* fill) {
    fill_ = fill;
    Show();
}

void CanvasSlider::OnCreated() {
    StoreValue(value_);
    Show();
}

void CanvasSlider::PlaceAt(Transform& target, float x) const {
    // The target may sit anywhere below the slider; its depth stays its own.
    const Vector3 world = GetTransform().TransformPoint({x, 0, 0});
    // A local position is relative to the parent, so the world point is converted into the
    // parent's space.
    const Transform* parent = target.Parent();
    const Vector3 at = parent ? parent->InverseTransformPoint(world) : world;
    target.SetLocalPosition({at.x, at.y, target.LocalPosition().z});
}

void CanvasSlider::Show() {
    const float left = -width_ * 0.5f;
    // With width 160 and a normalized value of 0.25, left is -80 and filled 40: the fill is
    // centred at -60 and the handle sits at -40.
    const float filled = NormalizedValue() * width_;
    if (RawImage* fill = fill_.Get()) {
        PlaceAt(fill->GetTransform(), left + filled * 0.5f);
        fill->SetSize({filled, height_});
    }
    if (SceneObject* handle = handle_.Get()) PlaceAt(handle->GetTransform(), left + filled);
}

}  // namespace Engine
