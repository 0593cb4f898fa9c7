#pragma once
// A draw panel: the widgets below it (down to the next panel) are drawn together, in its depth's place
// among the panels, faded by its alpha (times the alpha of the panel above it) and, when it clips, cut to
// its clip region with soft edges. The region is in the panel's own space, moved by the clip offset
// (scroll views move the panel one way and the offset the other, so the region stays put).

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIEnums.h"

namespace Engine {

class UIPanel final : public UIElement {
public:
    // Template fields: depth, alpha, clipping, clipRegion (centre x, centre y, width, height), clipOffset,
    // clipSoftness.
    static const ClassInfo& StaticClass();
    UIElementRole Role() const override { return UIElementRole::Panel; }

    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    UIClipping Clipping() const { return clipping_; }
    void SetClipping(UIClipping clipping) { clipping_ = clipping; }
    const Vector4& ClipRegion() const { return clipRegion_; }
    void SetClipRegion(const Vector4& region) { clipRegion_ = region; }
    Vector2 ClipOffset() const { return clipOffset_; }
    void SetClipOffset(Vector2 offset) { clipOffset_ = offset; }
    Vector2 ClipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(Vector2 softness) { clipSoftness_ = softness; }
    // The clip region in the panel's own space, offset applied.
    Rect LocalClip() const;

    // What the last layout pass found.
    struct Frame {
        float alpha = 1;      // its own times the panel above it
        bool clipped = false;
        Rect clip;            // root units, cut by the clips of the panels above
        bool hasContent = false;
        Rect content;         // the widgets below it, root units
        Vector3 localPosition;  // its own at the time
        Vector2 parentScale{1, 1};  // root units per unit of its parent's space
    };
    const Frame& LastFrame() const { return frame_; }
    void SetLastFrame(const Frame& frame) { frame_ = frame; }

private:
    int depth_ = 0;
    float alpha_ = 1;
    UIClipping clipping_ = UIClipping::None;
    Vector4 clipRegion_{0, 0, 300, 200};
    Vector2 clipOffset_;
    Vector2 clipSoftness_{4, 4};
    Frame frame_;
};

}  // namespace Engine
