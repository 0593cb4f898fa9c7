#pragma once
// What a canvas's raycaster tells the components on the object a pointer pressed: the press, each move
// while it is held, and its release. Listeners are found by type; every live, enabled one hears it.

#include "engine/math/Vector2.h"

namespace Engine {

class Canvas;

enum class CanvasPointerEvent { Down, Up, Drag };

struct CanvasPointerData {
    CanvasPointerEvent event;
    // -1 for the left mouse button, finger ids from 0.
    int pointerId;
    // Pixels, origin bottom-left.
    Vector2 position;
    // Pixels moved since the last event of this pointer.
    Vector2 delta;
    Canvas& canvas;
};

class CanvasPointerListener {
public:
    virtual ~CanvasPointerListener() = default;
    virtual void OnCanvasPointer(const CanvasPointerData& data) = 0;
};

}  // namespace Engine
