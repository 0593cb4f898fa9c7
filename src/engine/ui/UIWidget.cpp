/*
 * Keeps a widget's size and turns it into a rectangle around the pivot, or works size and position
 * out from anchored edges. In a layout pass HoldAnchors writes the size and the local position,
 * which LocalRect and the transform then reflect, and Placed records the resulting corners, panel
 * and alpha for later readers such as hit tests.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/UIPanel.h"

namespace Engine {

const ClassInfo& UIWidget::StaticClass() {
    static const auto info = ComponentClass<UIWidget>("UIWidget")
                                 .Field<&UIWidget::width_>("width")
                                 .Field<&UIWidget::height_>("height")
                                 .Field<&UIWidget::depth_>("depth")
                                 .Field<&UIWidget::pivot_>("pivot")
                                 .Field<&UIWidget::color_>("color")
                                 .Field<&UIWidget::leftAnchor>("leftAnchor")
                                 .Field<&UIWidget::rightAnchor>("rightAnchor")
                                 .Field<&UIWidget::bottomAnchor>("bottomAnchor")
                                 .Field<&UIWidget::topAnchor>("topAnchor")
                                 .Build();
    return *info;
}

// Limited on reading, not on writing: width_ may hold a negative number, from a setter or from
// anchors that cross, and reads as 0 here.
int UIWidget::Width() const { return std::clamp(width_, 0, kMaxSize); }
int UIWidget::Height() const { return std::clamp(height_, 0, kMaxSize); }

Rect UIWidget::LocalRect() const {
    const Vector2 pivot = PivotOffset(pivot_);
    const auto w = static_cast<float>(Width()), h = static_cast<float>(Height());
    // A 100 by 40 widget with a pivot offset of 0.5, 0.5 starts at -50, -20.
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void UIWidget::HoldAnchors(const Matrix4x4& parentPose, const Rect* left, const Rect* right, const Rect* bottom,
                           const Rect* top) {
    if (!left && !right && !bottom && !top) return;
    Transform& t = GetTransform();
    // Anchor targets come in root units, but the position being set is relative to the parent, so
    // each edge goes through the inverse of the parent's pose.
    const Matrix4x4 toParent = parentPose.Inverse();
    const Vector2 pivot = PivotOffset(pivot_);
    const Vector3 scale = t.LocalScale();
    Vector3 position = t.LocalPosition();
    const auto edge = [](const Rect& r, const UIAnchor& a, bool horizontal) {
        // The relative part picks a point along the target and the absolute part shifts it: for x
        // -100, width 200, relative 0.5 and absolute 10 the edge is at 10.
        return horizontal ? r.x + a.relative * r.width + a.absolute : r.y + a.relative * r.height + a.absolute;
    };
    const auto local = [&](float x, float y) { return toParent.MultiplyPoint3x4({x, y, 0}); };
    const auto hold = [](float low, float high, bool hasLow, bool hasHigh, float pivotAt, float scaleAxis, int& size, float& at) {
        // A scale near zero is replaced by 1, since the size is divided by it below.
        const float s = std::fabs(scaleAxis) > 1e-6f ? scaleAxis : 1.0f;
        if (hasLow && hasHigh) {
            // Edges are in parent units and the size is in the widget's own, so the scale divides
            // out: edges at -90 and 90 with a scale of 2 give a size of 90 and, with a pivot of
            // 0.5, a position of 0.
            size = static_cast<int>(std::lround((high - low) / s));
            at = low + pivotAt * (high - low);
        } else if (hasLow) {
            // With one side held the size stays and the widget moves so that this side meets its
            // edge.
            at = low + pivotAt * static_cast<float>(size) * s;
        } else {
            at = high - (1 - pivotAt) * static_cast<float>(size) * s;
        }
    };
    if (left || right) {
        const float low = left ? local(edge(*left, leftAnchor, true), 0).x : 0;
        const float high = right ? local(edge(*right, rightAnchor, true), 0).x : 0;
        hold(low, high, left != nullptr, right != nullptr, pivot.x, scale.x, width_, position.x);
    }
    if (bottom || top) {
        const float low = bottom ? local(0, edge(*bottom, bottomAnchor, false)).y : 0;
        const float high = top ? local(0, edge(*top, topAnchor, false)).y : 0;
        hold(low, high, bottom != nullptr, top != nullptr, pivot.y, scale.y, height_, position.y);
    }
    // An axis without anchors keeps the coordinate read at the start.
    t.SetLocalPosition(position);
}

UIPanel* UIWidget::LastPanel() const { return panel_.Get(); }

void UIWidget::Placed(const DrawCorners& corners, UIPanel* panel, float panelAlpha) {
    rootCorners_ = corners;
    panel_ = panel;
    // Fixed at this moment, so a later SetAlpha shows in FinalAlpha only after the next call.
    finalAlpha_ = color_.a * panelAlpha;
}

}  // namespace Engine
