#pragma once
// What the UI camera tells the components on the object under the pointer. Listeners are found by type
// on the object the event is about; every live, enabled one hears it.

#include "engine/math/Vector2.h"

namespace Engine {

class SceneObject;
class UICamera;

enum class UIEvent {
    HoverOver,  // the pointer came over it (no button held)
    HoverOut,
    Press,      // a button or a finger went down on it
    Release,    // that button or finger came up, wherever it is now
    Click,      // released over it without dragging far
    DragOver,   // while something is pressed, the pointer came over it
    DragOut,
    Drag,       // the pressed object, each frame the pointer moved: `delta`
    Scroll,     // the wheel turned over it: `delta`
};

struct UIEventData {
    UIEvent event;
    SceneObject& target;
    UICamera& camera;
    int touchId;        // -1, -2, -3: left, right, middle mouse button; 0 and up: fingers
    Vector2 position;   // root units
    Vector2 delta;      // root units (drag), wheel steps (scroll)
};

class UIEventListener {
public:
    virtual ~UIEventListener() = default;
    virtual void OnUIEvent(const UIEventData& data) = 0;
};

}  // namespace Engine
