/*
 * Turns canvas pointer events into presses and releases of a named on-screen button. The first
 * pointer to press owns it until that pointer's release or until the component is disabled, and
 * other pointers are ignored meanwhile.
 */
#include "engine/ui/canvas/TouchButton.h"

#include "engine/reflect/Types.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

const ClassInfo& TouchButton::StaticClass() {
    static const auto info =
        ComponentClass<TouchButton>("TouchButton").Field<&TouchButton::buttonName_>("buttonName").Build();
    return *info;
}

void TouchButton::OnCanvasPointer(const CanvasPointerData& data) {
    if (data.event == CanvasPointerEvent::Down && holder_ == kFree) {
        holder_ = data.pointerId;
        Runtime::Get().GetInput().OnScreen().PressButton(buttonName_);
    } else if (data.event == CanvasPointerEvent::Up && data.pointerId == holder_) {
        LetGo();
    }
}

void TouchButton::OnDisabled() {
    LetGo();
}

void TouchButton::LetGo() {
    // Disabling an unheld button must not send a release that had no press.
    if (holder_ == kFree) return;
    holder_ = kFree;
    // Uses TryGet because disabling can come when no runtime exists; the hold is cleared either
    // way.
    if (Runtime* runtime = Runtime::TryGet()) runtime->GetInput().OnScreen().ReleaseButton(buttonName_);
}

}  // namespace Engine
