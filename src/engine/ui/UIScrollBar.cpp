/*
 * Places the bar on its track from the value and the bar's size, and turns a pointer's place back
 * into a value. Both ways use the free length, the part of the track the bar leaves uncovered.
 */
#include "engine/ui/UIScrollBar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

const ClassInfo& UIScrollBar::StaticClass() {
    static const auto info =
        ComponentClass<UIScrollBar>("UIScrollBar").Base<UISlider>().Field<&UIScrollBar::barSize_>("barSize").Build();
    return *info;
}

void UIScrollBar::SetBarSize(float size) {
    barSize_ = std::isnan(size) ? 1.0f : Mathf::Clamp01(size);
    Show();
}

void UIScrollBar::Show() {
    Rect track;
    UIWidget* bar = ForegroundWidget();
    if (!bar || bar == GetSceneObject().GetComponent<UIWidget>() || !Track(track)) return;
    const float length = Horizontal() ? track.width : track.height;
    const float barLength = Mathf::Clamp01(barSize_) * length;
    PlaceAlong(*bar, track, Value() * (length - barLength), barLength);
}

float UIScrollBar::ValueAtFraction(float fraction) const {
    Rect track;
    if (!Track(track)) return Value();
    const float length = Horizontal() ? track.width : track.height;
    const float free = length * (1 - Mathf::Clamp01(barSize_));
    // On a 200-unit track with size 0.25, 150 are free: fraction 0.2 gives (40 - 25) / 150 = 0.1.
    // A full bar has no free length and gives 0.
    return free > 0 ? (fraction * length - barSize_ * length * 0.5f) / free : 0.0f;
}

}  // namespace Engine
