#pragma once
// The on-screen joystick on a canvas: a pointer pressing it pushes its knob toward the pointer, at most
// `radius` canvas units from its centre, and its push in -1..1 is the on-screen axes "Horizontal" and
// "Vertical" until the pointer lets go, which centres it. Its moves and their end are told to whoever
// listens. Switched off, it lets go.

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasPointerListener.h"

namespace Engine {

class TouchJoystick final : public Component, public CanvasPointerListener {
public:
    // Template fields: knob, radius.
    static const ClassInfo& StaticClass();

    void SetKnob(SceneObject* knob) { knob_ = knob; }

    // Each move off its centre while held, with the push; the end when the pointer lets go.
    std::function<void(float x, float y)> onMove;
    std::function<void()> onMoveEnd;

    void OnCanvasPointer(const CanvasPointerData& data) override;
    void OnDisabled() override;

private:
    static constexpr int kFree = -100;

    void PushToward(const CanvasPointerData& data);
    void LetGo();
    static void SetAxes(Vector2 push);

    Ref<SceneObject> knob_;
    float radius_ = 80;
    int holder_ = kFree;
};

}  // namespace Engine
