#pragma once
// Scrolls the content of the clipping panel on its object: dragging moves the panel one way and its clip
// offset the other, so the content slides under a clip region that stays in place. When the drag ends
// (and after wheel steps) the content is pulled back so it covers the clip region (or, when smaller,
// sits at its top-left corner). Drags reach it on its own hit box or through a UIDragScrollView on the
// items. Scroll bars bound to it place the content by their value and follow it as it moves.

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEnums.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/events/UIEventListener.h"

namespace Engine {

class UIPanel;

class UIScrollView final : public Component, public UIEventListener {
public:
    // Template fields: movement, restrictWithinPanel, disableDragIfFits, scrollWheelFactor,
    // horizontalScrollBar, verticalScrollBar.
    static const ClassInfo& StaticClass();

    UIScrollMovement Movement() const { return movement_; }
    void SetMovement(UIScrollMovement movement) { movement_ = movement; }
    bool RestrictWithinPanel() const { return restrict_; }
    void SetRestrictWithinPanel(bool restrict) { restrict_ = restrict; }

    UIPanel* Panel() const;
    // The content's rectangle and the clip region, at the root's scale, measured as they stand now (text
    // and sizes set this frame count); false without a clipping panel or any content.
    bool Bounds(Rect& content, Rect& clip) const;

    // Moves the content by root units, along the axes it may move on.
    void MoveContent(Vector2 delta);
    void Press(bool pressed);
    void Drag(Vector2 delta);
    void Scroll(float steps);
    // Pulls the content back inside; returns whether it moved.
    bool RestrictWithinBounds();
    // Content's top-left corner to the clip region's.
    void ResetPosition();
    // Places the content by fractions of how far it can move: 0 its left or top end, 1 the other.
    void SetDragAmount(float x, float y);

    UIScrollBar* HorizontalScrollBar() const { return horizontalBar_.Get(); }
    UIScrollBar* VerticalScrollBar() const { return verticalBar_.Get(); }
    void SetHorizontalScrollBar(UIScrollBar* bar);
    void SetVerticalScrollBar(UIScrollBar* bar);
    // Gives the bars the content's place and the share of it the clip shows; a bar keeps its value
    // while the content fits.
    void UpdateScrollbars();

    void OnCreated() override;
    // Content laid out anew since the last frame shows in the bars' sizes.
    void OnFrame() override { UpdateScrollbars(); }

    void OnUIEvent(const UIEventData& data) override;

private:
    Vector2 Allowed(Vector2 delta) const;
    // Moves the content as MoveContent does, leaving the bars; the panel, with the move made in root
    // units, or null without one.
    UIPanel* Shift(Vector2 delta, Vector2& moved);
    // MoveContent for content just measured (Bounds) as `content`.
    void MoveMeasured(Vector2 delta, const Rect& content);
    void UpdateScrollbars(const Rect& content, const Rect& clip);
    void Bind(UIScrollBar* bar);
    void BarMoved();

    UIScrollMovement movement_ = UIScrollMovement::Vertical;
    bool restrict_ = true;
    bool disableDragIfFits_ = false;
    float scrollWheelFactor_ = 0.25f;
    Ref<UIScrollBar> horizontalBar_;
    Ref<UIScrollBar> verticalBar_;
    bool updatingBars_ = false;
};

}  // namespace Engine
