/*
 * Holds a value from 0 to 1 and ties it to the geometry of the widget on the same object. A new
 * value goes through StoreValue, which limits it and reports whether it differs, and only a
 * difference leads on to Changed, which calls Show and then the callbacks. Pointer events join
 * that path once FractionAt has turned a position into a fraction. Show measures the track afresh
 * on each call, so it can follow a change to any field.
 */
#include "engine/ui/UISlider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

const ClassInfo& UISlider::StaticClass() {
    static const auto info = ComponentClass<UISlider>("UISlider")
                                 .Field<&UISlider::value_>("value")
                                 .Field<&UISlider::numberOfSteps_>("numberOfSteps")
                                 .Field<&UISlider::foreground_>("foregroundWidget")
                                 .Field<&UISlider::thumb_>("thumb")
                                 .Field<&UISlider::fillDirection_>("fillDirection")
                                 .Build();
    return *info;
}

bool UISlider::StoreValue(float value) {
    // NaN is caught first because it would compare unequal to everything and so count as a change
    // on every call.
    value = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    if (numberOfSteps_ > 1) {
        // Steps include both ends, so 5 steps leave 4 gaps: 0.6 * 4 = 2.4 rounds to 2 and gives
        // 0.5. With 0 or 1 steps there is no gap to divide by, and the value stays as it is.
        const float steps = static_cast<float>(numberOfSteps_ - 1);
        value = std::round(value * steps) / steps;
    }
    if (value == value_) return false;
    value_ = value;
    return true;
}

void UISlider::Changed() {
    Show();
    // A callback may add to the list or destroy the slider.
    const Ref<Component> self(this);
    // The loop runs over a copy, so a callback that alters onChange can't invalidate the
    // iteration; one added now first runs at the next change.
    const auto callbacks = onChange;
    for (const auto& callback : callbacks) {
        if (!self) return;
        if (callback) callback();
    }
}

void UISlider::SetValue(float value) {
    if (StoreValue(value)) Changed();
}

void UISlider::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps;
    // Passing the stored value back in snaps it to the new steps, and callbacks run only if that
    // moved it.
    if (StoreValue(value_)) Changed();
}

void UISlider::SetFillDirection(UIFillDirection direction) {
    fillDirection_ = direction;
    Show();
}

void UISlider::SetForegroundWidget(UIWidget* widget) {
    foreground_ = widget;
    Show();
}

void UISlider::SetThumb(SceneObject* thumb) {
    thumb_ = thumb;
    Show();
}

void UISlider::OnCreated() {
    // The template may hold a value out of range or between steps. The result is ignored, so
    // creation runs no callbacks.
    StoreValue(value_);
    Show();
}

bool UISlider::Track(Rect& track) const {
    const auto* widget = GetSceneObject().GetComponent<UIWidget>();
    if (!widget) return false;
    track = widget->LocalRect();
    return true;
}

bool UISlider::FractionAt(Vector2 p, float& fraction) const {
    const auto* widget = GetSceneObject().GetComponent<UIWidget>();
    if (!widget) return false;
    // Corners: bottom left, top left, top right, bottom right.
    const DrawCorners& c = widget->RootCorners();
    const Vector2 axis = Horizontal() ? c[3] - c[0] : c[1] - c[0];
    const float length = Vector2::Dot(axis, axis);
    // The corners all lie at the origin until the first layout pass, which gives a zero axis and
    // would divide by zero below.
    if (length <= 0) return false;
    // Projects the pointer onto the track's axis, so a turned track works too. Dividing by the
    // squared length gives a fraction: 50 units along a 200 unit track is 50 * 200 / 40000 = 0.25.
    fraction = Mathf::Clamp01(Vector2::Dot(p - c[0], axis) / length);
    if (Reversed()) fraction = 1 - fraction;
    return true;
}

void UISlider::PlaceAlong(UIWidget& widget, const Rect& track, float from, float length) const {
    const Vector2 pivot = PivotOffset(widget.Pivot());
    Transform& t = widget.GetTransform();
    Vector3 at = t.LocalPosition();
    const int size = static_cast<int>(std::lround(length));
    if (Horizontal()) {
        widget.SetWidth(size);
        // Uses the rounded size, so the edge at the fill's start stays put. On a track from -100
        // to 100, a reversed fill of 50 has its low edge at 50, and a pivot of 0.5 puts the
        // position at 75.
        const float low = Reversed() ? track.XMax() - from - static_cast<float>(size) : track.XMin() + from;
        at.x = low + pivot.x * static_cast<float>(size);
    } else {
        widget.SetHeight(size);
        const float low = Reversed() ? track.YMax() - from - static_cast<float>(size) : track.YMin() + from;
        at.y = low + pivot.y * static_cast<float>(size);
    }
    t.SetLocalPosition(at);
}

void UISlider::Show() {
    Rect track;
    if (!Track(track)) return;
    const float length = Horizontal() ? track.width : track.height;
    // The slider's own widget is the track, so resizing it to the value would shrink the track at
    // every call.
    if (UIWidget* fg = foreground_.Get(); fg && fg != GetSceneObject().GetComponent<UIWidget>())
        PlaceAlong(*fg, track, 0, value_ * length);
    if (SceneObject* thumb = thumb_.Get()) {
        Transform& t = thumb->GetTransform();
        Vector3 at = t.LocalPosition();
        const float along = value_ * length;
        if (Horizontal())
            at.x = Reversed() ? track.XMax() - along : track.XMin() + along;
        else
            at.y = Reversed() ? track.YMax() - along : track.YMin() + along;
        t.SetLocalPosition(at);
    }
}

void UISlider::OnUIEvent(const UIEventData& data) {
    if (data.event != UIEvent::Press && data.event != UIEvent::Drag) return;
    float fraction = 0;
    if (FractionAt(data.position, fraction)) SetValue(ValueAtFraction(fraction));
}

}  // namespace Engine
