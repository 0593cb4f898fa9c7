/*
 * Selects the canvases that cover the screen and queues them from the lowest sorting order to the
 * highest.
 */
#include "engine/backend/sdl/CanvasDrawer.h"

#include <algorithm>

#include "engine/backend/sdl/UIListDrawer.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

void QueueCanvases(const World& world, UIListDrawer& ui) {
    auto canvases = world.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) {
        return !c->Enabled() || c->RenderMode() != CanvasRenderMode::ScreenSpace;
    });
    // Stable, so orders 2, 0, 2 become 0, 2, 2 with the two equal canvases still in the order
    // found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (const Canvas* canvas : canvases) ui.Queue(canvas->GetDrawList());
}

}  // namespace Engine
