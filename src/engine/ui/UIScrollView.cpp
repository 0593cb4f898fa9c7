/*
 * Slides a panel's content under its clip region and keeps up to two scroll bars in step with it.
 * Bounds measures content and clip in one shared space, the callers work out an offset from the
 * two, and Shift carries out every move. The bars are then given the new place, while a bar moved
 * by its user comes in through BarMoved and ends in SetDragAmount. The updatingBars_ flag keeps
 * these two directions from feeding each other.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIAffine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

namespace {

// How far content must move along one axis to cover the clip, or to sit at its low or high end when it
// is the smaller one.
float Constrain(float contentMin, float contentMax, float clipMin, float clipMax, bool alignHigh) {
    // Content longer than the clip can leave a gap at one end only, so the first gap found is the
    // whole answer: content 80..300 in clip 50..150 gives 50 - 80 = -30. Content 0..40 aligned
    // high in that clip gives 150 - 40 = 110.
    if (contentMax - contentMin > clipMax - clipMin) {
        if (contentMin > clipMin) return clipMin - contentMin;
        if (contentMax < clipMax) return clipMax - contentMax;
        return 0;
    }
    return alignHigh ? clipMax - contentMax : clipMin - contentMin;
}

// Moves are asked for in root units.
Rect AtRootScale(const Rect& r, const UIPanel& panel) {
    // The parent's position is not added. Content and clip both go through this scaling, and only
    // their sizes and the distances between them are used.
    const Vector2 scale = panel.LastFrame().parentScale;
    return {r.x * scale.x, r.y * scale.y, r.width * scale.x, r.height * scale.y};
}

// The panel's clip region inside its softness, in its parent space (`ownPose` is the panel object's), at
// the root's scale.
Rect ScaledClip(const UIPanel& panel, const Matrix4x4& ownPose) {
    const Rect local = panel.LocalClip();
    const Vector2 soft = panel.ClipSoftness();
    // Softness comes off both sides: a clip 400 wide with softness 10 leaves 380.
    const Rect region = BoundsOf(UIAffine::Of(ownPose).Corners({local.XMin() + soft.x, local.YMin() + soft.y},
                                                               {local.XMax() - soft.x, local.YMax() - soft.y}));
    return AtRootScale({region.x, region.y, std::max(0.0f, region.width), std::max(0.0f, region.height)}, panel);
}


}  // namespace

const ClassInfo& UIScrollView::StaticClass() {
    static const auto info = ComponentClass<UIScrollView>("UIScrollView")
                                 .Field<&UIScrollView::movement_>("movement")
                                 .Field<&UIScrollView::restrict_>("restrictWithinPanel")
                                 .Field<&UIScrollView::disableDragIfFits_>("disableDragIfFits")
                                 .Field<&UIScrollView::scrollWheelFactor_>("scrollWheelFactor")
                                 .Field<&UIScrollView::horizontalBar_>("horizontalScrollBar")
                                 .Field<&UIScrollView::verticalBar_>("verticalScrollBar")
                                 .Build();
    return *info;
}

UIPanel* UIScrollView::Panel() const { return GetSceneObject().GetComponent<UIPanel>(); }

// Walks the active objects below the panel with a stack of its own and joins the rectangles of
// their enabled widgets. When it returns false, neither output has been written.
bool UIScrollView::Bounds(Rect& content, Rect& clip) const {
    const UIPanel* panel = Panel();
    if (!panel || panel->Clipping() == UIClipping::None) return false;
    // Measured as things stand, in the panel's parent space: text set or a clip resized since the last
    // layout counts at once, so content placed in the same frame lands where it will be drawn.
    const Transform& own = GetTransform();
    // Starting from the panel object's own matrix puts content and clip in its parent's space, the
    // one in which Shift moves the object.
    const Matrix4x4 ownPose = own.LocalMatrix();
    bool any = false;
    std::vector<std::pair<const Transform*, Matrix4x4>> stack;
    for (const Transform* child : own.Children()) stack.emplace_back(child, ownPose);
    while (!stack.empty()) {
        // Copied, not referenced, because the pop destroys the entry.
        const auto [t, parentPose] = stack.back();
        stack.pop_back();
        // ActiveSelf is enough here: children of an inactive object are never pushed, so the whole
        // branch drops out.
        const SceneObject& object = t->GetSceneObject();
        // A panel below draws its own widgets, as the layout pass counts them.
        if (!object.ActiveSelf() || object.GetComponent<UIPanel>()) continue;
        const Matrix4x4 pose = parentPose * t->LocalMatrix();
        const UIAffine affine = UIAffine::Of(pose);
        for (const auto& c : object.Components()) {
            auto* widget = dynamic_cast<UIWidget*>(c.get());
            if (!widget || !widget->Enabled()) continue;
            // By exact type, as the panel above: the walk meets every object of the content.
            static_assert(std::is_final_v<UILabel>);
            // Has to come before LocalRect, so that the rectangle read is that of the label's
            // current text.
            if (typeid(*widget) == typeid(UILabel)) static_cast<UILabel*>(widget)->UpdateNow();
            const Rect r = widget->LocalRect();
            const Rect bounds = BoundsOf(affine.Corners({r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}));
            // The first widget replaces whatever the caller passed in; joining with it would
            // stretch the bounds to an unrelated rectangle.
            content = any ? Union(content, bounds) : bounds;
            any = true;
        }
        for (const Transform* child : t->Children()) stack.emplace_back(child, pose);
    }
    if (!any) return false;
    content = AtRootScale(content, *panel);
    clip = ScaledClip(*panel, ownPose);
    return true;
}

Vector2 UIScrollView::Allowed(Vector2 delta) const {
    if (movement_ == UIScrollMovement::Horizontal) delta.y = 0;
    if (movement_ == UIScrollMovement::Vertical) delta.x = 0;
    return delta;
}

// Position and clip offset must change together by the same amount: with a panel object at scale
// 1, moving it by 30 and its clip offset by -30 leaves the clip where it was.
UIPanel* UIScrollView::Shift(Vector2 delta, Vector2& moved) {
    UIPanel* panel = Panel();
    if (!panel) return nullptr;
    delta = Allowed(delta);
    const Vector2 scale = panel->LastFrame().parentScale;
    // Root units become the parent's units: at scale 0.5 a delta of 10 is a local move of 20. A
    // scale that is not positive is not divided by, and the delta is used as it is.
    const Vector2 local{scale.x > 0 ? delta.x / scale.x : delta.x, scale.y > 0 ? delta.y / scale.y : delta.y};
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + Vector3(local));
    panel->SetClipOffset(panel->ClipOffset() - local);
    // Reports the move after Allowed has dropped an axis, so a caller can move its measured
    // rectangle by the same amount.
    moved = {scale.x > 0 ? local.x * scale.x : local.x, scale.y > 0 ? local.y * scale.y : local.y};
    return panel;
}

void UIScrollView::MoveContent(Vector2 delta) {
    Vector2 moved;
    if (Shift(delta, moved)) UpdateScrollbars();
}

// `content` must have been measured with no move since. The clip is worked out afresh, since Shift
// changed both the object's position and the clip offset.
void UIScrollView::MoveMeasured(Vector2 delta, const Rect& content) {
    // The content moves as one piece with the panel's object, so the bars take the measured rectangle
    // moved along: a second walk over every object of a long list would find the same.
    Vector2 moved;
    if (const UIPanel* panel = Shift(delta, moved))
        UpdateScrollbars({content.x + moved.x, content.y + moved.y, content.width, content.height},
                         ScaledClip(*panel, GetTransform().LocalMatrix()));
}

void UIScrollView::Press(bool pressed) {
    // Only the release acts; during the drag itself content may be pulled past its ends.
    if (!pressed && restrict_) RestrictWithinBounds();
}

void UIScrollView::Drag(Vector2 delta) {
    Rect content, clip;
    // Content must fit on both axes for the drag to be ignored. If nothing can be measured, the
    // drag goes ahead.
    if (disableDragIfFits_ && Bounds(content, clip) && content.width <= clip.width && content.height <= clip.height) return;
    MoveContent(delta);
}

void UIScrollView::Scroll(float steps) {
    Rect content, clip;
    if (!Bounds(content, clip)) return;
    const float along = movement_ == UIScrollMovement::Horizontal ? clip.width : clip.height;
    // One step over a clip 400 long at the factor 0.25 moves 100 units.
    const float distance = steps * scrollWheelFactor_ * along;
    // The wheel turned away from the user brings earlier content into view.
    MoveContent(movement_ == UIScrollMovement::Horizontal ? Vector2(distance, 0) : Vector2(0, -distance));
    if (restrict_) RestrictWithinBounds();
}

bool UIScrollView::RestrictWithinBounds() {
    Rect content, clip;
    if (!Bounds(content, clip)) return false;
    // The y axis points up, so aligning high there means the top, while aligning low on x means
    // the left. Allowed filters the result before the zero test, so a gap on a locked axis does
    // not count as a move.
    const Vector2 offset = Allowed({Constrain(content.XMin(), content.XMax(), clip.XMin(), clip.XMax(), false),
                                    Constrain(content.YMin(), content.YMax(), clip.YMin(), clip.YMax(), true)});
    if (offset.x == 0 && offset.y == 0) return false;
    MoveMeasured(offset, content);
    return true;
}

void UIScrollView::ResetPosition() {
    Rect content, clip;
    if (!Bounds(content, clip)) return;
    MoveMeasured({clip.XMin() - content.XMin(), clip.YMax() - content.YMax()}, content);
}

void UIScrollView::SetDragAmount(float x, float y) {
    Rect content, clip;
    if (!Bounds(content, clip)) return;
    // Content that fits has a range of 0 and goes to the top-left whatever the fractions. With
    // content 1000 high, a clip 400 high and y at 0.5, the content's top ends 300 above the
    // clip's.
    const float rangeX = std::max(0.0f, content.width - clip.width), rangeY = std::max(0.0f, content.height - clip.height);
    const float wantMinX = clip.XMin() - Mathf::Clamp01(x) * rangeX;
    const float wantMaxY = clip.YMax() + Mathf::Clamp01(y) * rangeY;
    MoveMeasured({wantMinX - content.XMin(), wantMaxY - content.YMax()}, content);
}

// Bars filled in as template fields have not passed through the setters, so they are bound here.
void UIScrollView::OnCreated() {
    Bind(horizontalBar_.Get());
    Bind(verticalBar_.Get());
}

void UIScrollView::SetHorizontalScrollBar(UIScrollBar* bar) {
    // Stored before Bind, which updates the view's current bars and whose callback compares
    // against them.
    horizontalBar_ = bar;
    Bind(bar);
}

void UIScrollView::SetVerticalScrollBar(UIScrollBar* bar) {
    verticalBar_ = bar;
    Bind(bar);
}

void UIScrollView::Bind(UIScrollBar* bar) {
    if (!bar) return;
    // A bar taken off the view moves it no more.
    bar->onChange.push_back([view = Ref<UIScrollView>(this), own = Ref<UIScrollBar>(bar)] {
        // The callback stays in the bar's list, so each run checks that both components still
        // exist.
        UIScrollView* v = view.Get();
        if (v && own && (v->HorizontalScrollBar() == own.Get() || v->VerticalScrollBar() == own.Get())) v->BarMoved();
    });
    UpdateScrollbars();
}

void UIScrollView::BarMoved() {
    // Values written by UpdateScrollbars must not place the content again.
    if (updatingBars_) return;
    Rect content, clip;
    if (!Bounds(content, clip)) return;
    const float rangeX = content.width - clip.width, rangeY = content.height - clip.height;
    const UIScrollBar* h = horizontalBar_.Get();
    const UIScrollBar* v = verticalBar_.Get();
    // SetDragAmount places both axes, so an axis without a bar is given its present fraction:
    // content 500 wide starting 100 left of a clip 300 wide gives 100 / 200 = 0.5.
    const float x = h ? h->Value() : (rangeX > 0 ? (clip.XMin() - content.XMin()) / rangeX : 0);
    const float y = v ? v->Value() : (rangeY > 0 ? (content.YMax() - clip.YMax()) / rangeY : 0);
    SetDragAmount(x, y);
}

void UIScrollView::UpdateScrollbars() {
    Rect content, clip;
    // The bars are checked before Bounds because this runs every frame, and a view without bars is
    // spared the walk.
    if ((horizontalBar_ || verticalBar_) && !updatingBars_ && Bounds(content, clip)) UpdateScrollbars(content, clip);
}

void UIScrollView::UpdateScrollbars(const Rect& content, const Rect& clip) {
    UIScrollBar* h = horizontalBar_.Get();
    UIScrollBar* v = verticalBar_.Get();
    if ((!h && !v) || updatingBars_) return;
    updatingBars_ = true;
    const auto update = [](UIScrollBar* bar, float contentSize, float clipSize, float moved) {
        if (!bar) return;
        const float range = contentSize - clipSize;
        // Content 1000 long in a clip of 400 gives size 0.4, and 300 scrolled past gives value 300
        // / 600 = 0.5. Content shorter than the clip gives more than 1, which SetBarSize clamps.
        bar->SetBarSize(contentSize > 0 ? clipSize / contentSize : 1.0f);
        if (range > 0) bar->SetValue(moved / range);
    };
    update(h, content.width, clip.width, clip.XMin() - content.XMin());
    update(v, content.height, clip.height, content.YMax() - clip.YMax());
    updatingBars_ = false;
}

void UIScrollView::OnUIEvent(const UIEventData& data) {
    switch (data.event) {
        case UIEvent::Press:
            Press(true);
            break;
        case UIEvent::Release:
            Press(false);
            break;
        case UIEvent::Drag:
            Drag(data.delta);
            break;
        case UIEvent::Scroll:
            // The wheel's y drives horizontal views too; Scroll picks the axis.
            Scroll(data.delta.y);
            break;
        default:
            break;
    }
}

}  // namespace Engine
