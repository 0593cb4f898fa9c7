#pragma once
// A rectangle of the UI: size in UI units around its pivot, depth within its panel, colour and alpha,
// and anchors that hold its sides to other rectangles. A plain widget draws nothing (a container, a hit
// area's size); labels, sprites and textures derive from it. The root's layout pass keeps it up to date.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/render/Material.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIEnums.h"

namespace Engine {

class FontCache;
class UIDrawSink;
class UIPanel;
struct Matrix4x4;

class UIWidget : public UIElement {
public:
    static constexpr int kMaxSize = 1 << 20;

    // Template fields: width, height, depth, pivot, color, leftAnchor, rightAnchor, bottomAnchor, topAnchor.
    static const ClassInfo& StaticClass();
    UIElementRole Role() const final { return UIElementRole::Widget; }

    int Width() const;
    int Height() const;
    void SetWidth(int width) { width_ = width; }
    void SetHeight(int height) { height_ = height; }
    void SetDimensions(int width, int height) {
        width_ = width;
        height_ = height;
    }
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    UIPivot Pivot() const { return pivot_; }
    void SetPivot(UIPivot pivot) { pivot_ = pivot; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // Null draws with the toolkit's own look.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    UIAnchor leftAnchor;
    UIAnchor rightAnchor;
    UIAnchor bottomAnchor;
    UIAnchor topAnchor;
    bool IsAnchored() const { return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet(); }

    // The rectangle in its object's space: the pivot at the origin.
    Rect LocalRect() const;
    // Where the last layout pass put the corners (bottom left, top left, top right, bottom right), in the
    // root's units; all at the origin before the first pass.
    const DrawCorners& RootCorners() const { return rootCorners_; }
    // The panel that drew it in the last pass (null: the root's own layer, or not laid out yet).
    UIPanel* LastPanel() const;
    // The alpha it was drawn with: its own times its panel's.
    float FinalAlpha() const { return finalAlpha_; }

    // Layout pass steps: holding the anchored sides to their targets' rectangles (root units; null for a
    // side without a live target) given the parent's pose in the root (turned parents are not allowed
    // for), bringing its own content up to date, drawing, and recording where it went.
    void HoldAnchors(const Matrix4x4& parentPose, const Rect* left, const Rect* right, const Rect* bottom, const Rect* top);
    virtual void Refresh(FontCache& /*fonts*/) {}
    virtual void Fill(UIDrawSink& /*sink*/) const {}
    void Placed(const DrawCorners& corners, UIPanel* panel, float panelAlpha);

private:
    int width_ = 100;
    int height_ = 100;
    int depth_ = 0;
    UIPivot pivot_ = UIPivot::Center;
    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    DrawCorners rootCorners_{};
    Ref<UIPanel> panel_;
    float finalAlpha_ = 1;
};

}  // namespace Engine
