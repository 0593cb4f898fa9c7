/*
 * Registers the panel's template fields and works out its clip rect; the layout pass does the
 * rest.
 */
#include "engine/ui/UIPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& UIPanel::StaticClass() {
    static const auto info = ComponentClass<UIPanel>("UIPanel")
                                 .Field<&UIPanel::depth_>("depth")
                                 .Field<&UIPanel::alpha_>("alpha")
                                 .Field<&UIPanel::clipping_>("clipping")
                                 .Field<&UIPanel::clipRegion_>("clipRegion")
                                 .Field<&UIPanel::clipOffset_>("clipOffset")
                                 .Field<&UIPanel::clipSoftness_>("clipSoftness")
                                 .Build();
    return *info;
}

// Turns centre and size into a corner rect, taking a negative size as 0. Region {0, 0, 300, 200}
// with offset {0, -50} gives x = -150, y = -150, width 300 and height 200.
Rect UIPanel::LocalClip() const {
    const float w = clipRegion_.z < 0 ? 0 : clipRegion_.z, h = clipRegion_.w < 0 ? 0 : clipRegion_.w;
    return {clipRegion_.x + clipOffset_.x - w * 0.5f, clipRegion_.y + clipOffset_.y - h * 0.5f, w, h};
}

}  // namespace Engine
