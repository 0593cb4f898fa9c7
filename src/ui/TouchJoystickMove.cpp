/*
 * Gives each finger to either the joystick or another control, choosing once at press time. Down
 * makes that choice and stores it in hasOtherEvent, which Drag and Up then only read. OnCreated
 * has to run first, because it measures the half size and rest offset that the later steps convert
 * with. AnchorOffset and SetAnchorOffset are inverse conversions between a corner-based offset and
 * the joystick's local position.
 */
#include "ui/TouchJoystickMove.h"

#include "core/startup/ZephConfig.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRaycaster.h"

namespace Zeph {

namespace {

// A missing image counts as zero size, so the offset arithmetic still works without a parent
// rectangle.
Engine::Vector2 HalfSize(const Engine::RawImage* image) {
    return image ? image->Size() * 0.5f : Engine::Vector2::Zero();
}

}  // namespace

const Engine::ClassInfo& TouchJoystickMove::StaticClass() {
    static const auto info = Engine::ComponentClass<TouchJoystickMove>("Zeph.TouchJoystickMove")
                                 .Field<&TouchJoystickMove::joystick>("joystick")
                                 .Build();
    return *info;
}

void TouchJoystickMove::OnCreated() {
    Engine::TouchJoystick* stick = joystick.Get();
    if (!stick) return;
    Engine::Transform* parent = stick->GetTransform().Parent();
    etRect = parent ? parent->GetSceneObject().GetComponent<Engine::RawImage>() : nullptr;
    // AnchorOffset reads both this half size and etRect, so the two must be set before the rest
    // offset is taken.
    defaultTouchSize = HalfSize(stick->GetSceneObject().GetComponent<Engine::RawImage>());
    defaultTouchOffset = AnchorOffset();
}

// With a 400x300 parent and a 100x100 joystick at local (-120, -60), this gives (-120 - 50 + 200,
// -60 - 50 + 150) = (30, 40).
Engine::Vector2 TouchJoystickMove::AnchorOffset() const {
    const Engine::Vector3 at = joystick->GetTransform().LocalPosition();
    return Engine::Vector2{at.x, at.y} - defaultTouchSize + HalfSize(etRect.Get());
}

// Undoes AnchorOffset: in the same layout (30, 40) becomes (-120, -60) again. The depth z is kept.
void TouchJoystickMove::SetAnchorOffset(Engine::Vector2 offset) {
    Engine::Transform& stick = joystick->GetTransform();
    const Engine::Vector2 centre = offset + defaultTouchSize - HalfSize(etRect.Get());
    stick.SetLocalPosition({centre.x, centre.y, stick.LocalPosition().z});
}

void TouchJoystickMove::OnCanvasPointer(const Engine::CanvasPointerData& data) {
    Engine::TouchJoystick* stick = joystick.Get();
    if (!stick) return;
    switch (data.event) {
        case Engine::CanvasPointerEvent::Down:
            Down(data);
            break;
        case Engine::CanvasPointerEvent::Drag:
            // Drags of a finger that another control owns are dropped here, not passed on to it.
            if (!hasOtherEvent) stick->OnCanvasPointer(data);
            break;
        case Engine::CanvasPointerEvent::Up:
            if (hasOtherEvent) {
                // The control that took the press hears its end too, or a button would stay held.
                if (Engine::SceneObject* other = otherControl_.Get()) Engine::SendCanvasPointer(*other, data);
                otherControl_.Reset();
                break;
            }
            SetAnchorOffset(defaultTouchOffset);
            stick->OnCanvasPointer(data);
            break;
    }
}

void TouchJoystickMove::Down(const Engine::CanvasPointerData& data) {
    if (ZephConfig::EnableTest() && Engine::Runtime::Get().GetPlatform().DebugGuiHasHotControl()) {
        hasOtherEvent = true;
        return;
    }
    hasOtherEvent = false;
    for (Engine::SceneObject* hit : Engine::CanvasRaycaster::RaycastAll(data.position)) {
        // The area itself does not count as another control; the first other hit takes the press.
        if (hit == &GetSceneObject()) continue;
        hasOtherEvent = true;
        otherControl_ = hit;
        Engine::SendCanvasPointer(*hit, data);
        return;
    }
    // Move first, so the joystick already lies under the finger when it receives the press.
    MoveToTouch(data);
    joystick->OnCanvasPointer(data);
}

void TouchJoystickMove::MoveToTouch(const Engine::CanvasPointerData& data) {
    const Engine::RawImage* rect = etRect.Get();
    if (!rect) return;
    // The touch from the area's lower-left corner, in the area's units.
    const Engine::Vector3 local =
        data.canvas.PoseOf(rect->GetTransform())
            .Inverse()
            .MultiplyPoint3x4(Engine::Vector3(data.canvas.ScreenToCanvas(data.position), 0));
    // The half sizes cancel in SetAnchorOffset, which puts the joystick's local position on the
    // touch: in the 400x300 layout a touch at local (50, -20) gives offset (200, 80) and position
    // (50, -20).
    const Engine::Vector2 offset = Engine::Vector2{local.x, local.y} + HalfSize(rect) - defaultTouchSize;
    if (offset == Engine::Vector2::Zero()) return;
    SetAnchorOffset(offset);
}

}  // namespace Zeph
