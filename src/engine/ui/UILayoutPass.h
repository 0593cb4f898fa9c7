#pragma once
// One walk over a UI root's active tree per frame: anchors are held, grids laid out, panels and widgets
// placed in the root's space and brought up to date, hit boxes recorded; then the widgets are drawn into
// the draw list, panels by depth (ties in walk order), widgets by depth within their panel.
// World-space panels (panels in the scene, outside any root) are walked after the root's tree: each of
// their objects stands at the screen point of its world position through the scene camera, upright and
// at the root's scale, so labels over scene objects follow them and stay readable at any zoom; they draw
// under every panel of the root, as the scene does.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIAffine.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIPanel.h"

namespace Engine {

class Camera;
class FontCache;
class SceneObject;
class Transform;
class UIElement;
class UIWidget;

class UILayoutPass {
public:
    struct WorldPanels {
        std::span<UIPanel* const> panels;
        const Camera* camera = nullptr;  // null: none is drawn
    };

    // `screen`: the screen in root units.
    void Run(SceneObject& root, const Rect& screen, FontCache& fonts, DrawList& out, std::vector<UIHitArea>& hits,
             const WorldPanels& world);

private:
    struct PanelState {
        UIPanel* panel;  // null: the root's own layer
        const SceneObject* object;
        int depth;
        bool world;
        Vector2 softness;
        UIPanel::Frame frame;
    };
    struct Entry {
        UIWidget* widget;
        uint32_t panel;
        int depth;
        uint32_t order;
        UIAffine pose;
    };
    struct Visit {
        Transform* transform;
        Matrix4x4 parentPose;
        uint32_t panel;
        bool world;
    };

    void Walk();
    void VisitObject(const Visit& visit, bool isRoot);
    // The object's pose in root units; false when it is not in front of the camera.
    bool WorldPose(const Transform& transform, Matrix4x4& out) const;
    uint32_t BeginPanel(UIPanel& panel, const Visit& visit, const UIAffine& pose, uint32_t parent);
    bool TargetRect(SceneObject& target, Rect& out) const;
    void Emit(DrawList& out);

    SceneObject* root_ = nullptr;
    Rect screen_;
    FontCache* fonts_ = nullptr;
    const Camera* camera_ = nullptr;
    std::vector<UIHitArea>* hits_ = nullptr;
    std::vector<PanelState> panels_;
    std::vector<Entry> entries_;
    std::vector<Visit> stack_;
    std::vector<UIElement*> elements_;
    std::vector<uint32_t> order_;  // panels in drawing order
    std::vector<uint32_t> rank_;   // each panel's place in it
};

}  // namespace Engine
