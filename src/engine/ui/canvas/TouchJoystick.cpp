/*
 * Follows one pointer at a time and turns its position into a knob offset, two on-screen axes and
 * move callbacks. A press claims the joystick, later events of that pointer update the push, and
 * its release or a disable passes through LetGo, which undoes everything.
 */
#include "engine/ui/canvas/TouchJoystick.h"

#include "engine/reflect/Types.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

const ClassInfo& TouchJoystick::StaticClass() {
    static const auto info = ComponentClass<TouchJoystick>("TouchJoystick")
                                 .Field<&TouchJoystick::knob_>("knob")
                                 .Field<&TouchJoystick::radius_>("radius")
                                 .Build();
    return *info;
}

void TouchJoystick::OnCanvasPointer(const CanvasPointerData& data) {
    // Falls through on purpose: the claiming press also pushes the knob at once, without waiting
    // for a move.
    if (data.event == CanvasPointerEvent::Down && holder_ == kFree) holder_ = data.pointerId;
    if (data.pointerId != holder_) return;
    if (data.event == CanvasPointerEvent::Up)
        LetGo();
    else
        PushToward(data);
}

void TouchJoystick::OnDisabled() {
    LetGo();
}

// Brings the pointer into the joystick's own space, so the result follows its pose on the canvas.
// With radius 80, a pointer 120 units to the right puts the knob at (80, 0) and gives push (1, 0);
// one 40 units away gives 0.5.
void TouchJoystick::PushToward(const CanvasPointerData& data) {
    const Vector3 at = data.canvas.PoseOf(GetTransform())
                           .Inverse()
                           .MultiplyPoint3x4(Vector3(data.canvas.ScreenToCanvas(data.position), 0));
    const Vector2 offset = Vector2::ClampMagnitude({at.x, at.y}, radius_);
    if (SceneObject* knob = knob_.Get()) knob->GetTransform().SetLocalPosition(Vector3(offset, 0));
    const Vector2 push = radius_ > 0 ? offset / radius_ : Vector2::Zero();
    SetAxes(push);
    // A press on its centre has not moved it yet.
    if (onMove && push != Vector2::Zero()) onMove(push.x, push.y);
}

void TouchJoystick::LetGo() {
    // Without this check, disabling an idle joystick would zero the axes and report the end of a
    // move that never began.
    if (holder_ == kFree) return;
    holder_ = kFree;
    if (SceneObject* knob = knob_.Get()) knob->GetTransform().SetLocalPosition(Vector3::Zero());
    SetAxes(Vector2::Zero());
    if (onMoveEnd) onMoveEnd();
}

void TouchJoystick::SetAxes(Vector2 push) {
    Runtime* runtime = Runtime::TryGet();
    if (!runtime) return;
    VirtualControls& controls = runtime->GetInput().OnScreen();
    controls.SetAxis("Horizontal", push.x);
    controls.SetAxis("Vertical", push.y);
}

}  // namespace Engine
