#pragma once
// Queues the draw lists of the world's enabled screen canvases through the UI list drawer, so canvas
// texts share the widget UI's glyph atlas and batches: ascending sorting order, ties in the order found.
// Canvases in the world are drawn by the cameras instead.

namespace Engine {

class UIListDrawer;
class World;

void QueueCanvases(const World& world, UIListDrawer& ui);

}  // namespace Engine
