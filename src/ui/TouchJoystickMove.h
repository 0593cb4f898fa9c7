#pragma once
// The touch area around the on-screen joystick: a finger landing on it where no other control lies
// brings the joystick under the finger, which then pushes it; the joystick goes back to its place when
// the finger lifts. A finger landing on another control over the area presses that control instead,
// and the joystick neither moves nor hears that finger.

#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasPointerListener.h"
#include "engine/ui/canvas/RawImage.h"
#include "engine/ui/canvas/TouchJoystick.h"

namespace Zeph {

class TouchJoystickMove final : public Engine::Component, public Engine::CanvasPointerListener {
public:
    // Template fields: joystick.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnCanvasPointer(const Engine::CanvasPointerData& data) override;

    Engine::Ref<Engine::TouchJoystick> joystick;
    // Half the joystick's size.
    Engine::Vector2 defaultTouchSize;
    // Where the joystick stands at rest: its lower-left corner from its parent's lower-left corner.
    Engine::Vector2 defaultTouchOffset;
    // The joystick's parent, as a rectangle.
    Engine::Ref<Engine::RawImage> etRect;
    // The finger down now belongs to another control.
    bool hasOtherEvent = false;

private:
    void Down(const Engine::CanvasPointerData& data);
    void MoveToTouch(const Engine::CanvasPointerData& data);
    Engine::Vector2 AnchorOffset() const;
    void SetAnchorOffset(Engine::Vector2 offset);

    Engine::Ref<Engine::SceneObject> otherControl_;
};

}  // namespace Zeph
