#pragma once
// A screen canvas's pointer input, on the canvas's object: switched on and off with the component. Each
// frame it takes the left mouse button and the fingers (those its canvas's event camera takes, all of
// them without one); a press goes to the nearest object, from the top picture under the pointer up to
// the canvas, that has a pointer listener, and that object then hears the pointer's moves and its
// release wherever it goes. A raycaster switched off releases what it holds.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/canvas/CanvasPointerListener.h"

namespace Engine {

class Canvas;
class SceneObject;

class CanvasRaycaster final : public Component {
public:
    static const ClassInfo& StaticClass();

    // The objects of the canvas's pictures that hold a screen point (pixels, origin bottom-left), the
    // one drawn last first. Nothing on a canvas in the world or while switched off.
    std::vector<SceneObject*> Raycast(Vector2 screenPoint) const;
    // The same over every canvas taking the pointer, the highest sorting order first.
    static std::vector<SceneObject*> RaycastAll(Vector2 screenPoint);

    void OnFrame() override;
    void OnDisabled() override;

private:
    struct Held {
        int pointerId;
        Ref<SceneObject> target;
        Vector2 last;
    };

    Canvas* OwnCanvas() const;
    void Press(Canvas& canvas, int pointerId, Vector2 at);
    void Move(Canvas& canvas, int pointerId, Vector2 at);
    void Release(Canvas& canvas, int pointerId, Vector2 at);
    Held* Find(int pointerId);

    std::vector<Held> held_;
};

// Tells every live, enabled pointer listener on `target` the event.
void SendCanvasPointer(SceneObject& target, const CanvasPointerData& data);

}  // namespace Engine
