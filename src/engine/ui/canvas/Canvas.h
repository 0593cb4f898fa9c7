#pragma once
// A canvas: the top of the canvas texts and raw images below it. After the frame's other work it lays
// out its grids and texts and fills the draw list a backend shows. Canvas elements outside an active
// canvas are not drawn.
// On the screen (the default), its space is the UI's reference screen (1920 x 1080 units, origin at the
// screen's centre, y up, scaled so the whole reference fits the real screen); the canvas object's own
// pose is not applied, so its children's positions are screen units. Screen canvases draw above every
// UI root's widgets and below the screen transitions, in ascending sorting order (ties in the order the
// world finds them).
// In the world, its space is its object's: the draw list is in the object's local units (its plane
// z = 0) and the object's pose places it. Every camera whose layers hold the canvas object's layer draws
// it among its renderers, as one unit at the canvas's sorting layer and order.

#include <functional>
#include <string>
#include <utility>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/canvas/CanvasEnums.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/text/FontCache.h"

namespace Engine {

class Transform;

class Canvas final : public Component {
public:
    // Template fields: renderMode, planeDistance, sortingLayerName, sortingOrder.
    static const ClassInfo& StaticClass();

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    // How far in front of a camera a canvas that follows one would stand. Neither kind of canvas here
    // follows a camera; the value is kept for whoever places the canvas.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The sorting layer a canvas in the world draws in.
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string layer) { sortingLayerName_ = std::move(layer); }

    // The UI camera whose pointers the canvas takes (see CanvasRaycaster); none: every pointer.
    UICamera* EventCamera() const { return eventCamera_.Get(); }
    void SetEventCamera(UICamera* camera) { eventCamera_ = camera; }

    // A screen point (pixels, origin bottom-left) in the canvas's units. Screen canvases only.
    Vector2 ScreenToCanvas(Vector2 pixels) const;
    // The pose of an object of this canvas's tree relative to the canvas.
    Matrix4x4 PoseOf(const Transform& transform) const;
    // Every enabled component of the canvas's own part of the tree (active objects, inner canvases
    // aside), in drawing order, with its object's pose relative to the canvas.
    void ForEachElement(const std::function<void(Component&, const Matrix4x4&)>& visit) const;

    FontCache& Fonts() { return fonts_; }
    // Lays out and draws now, as the end of every frame does.
    void Refresh();
    const DrawList& GetDrawList() const { return drawList_; }

    void OnAfterFrame() override { Refresh(); }

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpace;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    Ref<UICamera> eventCamera_;
    FontCache fonts_;
    DrawList drawList_;
};

}  // namespace Engine
