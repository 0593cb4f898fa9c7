#pragma once
// The HUD's touch controls on a canvas: the on-screen joystick with its left and right arrows lit by the
// direction it is pushed, the interact button (greyed out under a cooldown fill while it cannot be used)
// and the speed-up button. Shown only in the touch layout; the HUD decides each frame whether it is.
// The joystick's moves light the arrows; its canvas takes the pointers the UI camera takes.

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RawImage.h"

namespace Zeph {

class UIGame;

class UIGameTouch final : public Engine::Component {
public:
    // Template fields: touchJoystick, touchInteractive, touchSpeedUp.
    static const Engine::ClassInfo& StaticClass();

    void Init(UIGame& owner);
    void Display(bool show);
    void EnableInteractive(bool on);
    // The canvas's pointer input on or off.
    void EnableInput(bool on);
    // The joystick's push: the arrow on the side it points to lights up.
    void TouchJoystickSpeed(float x, float y);
    void TouchJoystickEnd();
    // The cooldown over the interact button; at 0 or below the button is usable again.
    void SetInteractiveFill(float fill);

    Engine::Ref<UIGame> uiGame;
    Engine::Ref<Engine::SceneObject> touchJoystick;
    Engine::Ref<Engine::SceneObject> touchInteractive;
    Engine::Ref<Engine::SceneObject> touchSpeedUp;
    Engine::Ref<Engine::RawImage> joystickLeftOn;
    Engine::Ref<Engine::RawImage> joystickLeftOff;
    Engine::Ref<Engine::RawImage> joystickRightOn;
    Engine::Ref<Engine::RawImage> joystickRightOff;
    Engine::Ref<Engine::RawImage> interactiveDisable;

private:
    void Arrows(bool left, bool right);
};

}  // namespace Zeph
