#pragma once
// A screen-space canvas: the top of the canvas texts below it. Its space is the UI's reference screen
// (1920 x 1080 units, origin at the screen's centre, y up, scaled so the whole reference fits the real
// screen); the canvas object's own pose is not applied, so its children's positions are screen units.
// After the frame's other work it lays out its grids and texts and fills the draw list a backend shows.
// Canvases draw above every UI root's widgets and below the screen transitions, in ascending sorting
// order (ties in the order the world finds them). Canvas texts outside an active canvas are not drawn.

#include <string>
#include <utility>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/text/FontCache.h"

namespace Engine {

class Canvas final : public Component {
public:
    // Template fields: sortingOrder.
    static const ClassInfo& StaticClass();

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The sorting layer a canvas placed in the world (over a character's head) draws in.
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string layer) { sortingLayerName_ = std::move(layer); }

    FontCache& Fonts() { return fonts_; }
    // Lays out and draws now, as the end of every frame does.
    void Refresh();
    const DrawList& GetDrawList() const { return drawList_; }

    void OnAfterFrame() override { Refresh(); }

private:
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    FontCache fonts_;
    DrawList drawList_;
};

}  // namespace Engine
