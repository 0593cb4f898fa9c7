/*
 * Ties an on-screen joystick to four arrow pictures and switches an interact button between usable
 * and greyed. Init comes first: it binds the stick's callbacks and looks up the pictures that the
 * later calls work on. A push runs from the joystick callback through an angle test to Arrows,
 * which sets all four pictures together. Visibility and input are separate switches: one scales
 * this object, the other turns the canvas's raycaster on or off.
 */
#include "screens/hud/UIGameTouch.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRaycaster.h"
#include "engine/ui/canvas/TouchButton.h"
#include "engine/ui/canvas/TouchJoystick.h"
#include "screens/hud/UIGame.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

// A missing parent, path or RawImage gives null, and Show skips an empty ref, so a template may
// lack one of the pictures.
Engine::RawImage* ImageUnder(Engine::SceneObject* parent, std::string_view path) {
    Engine::Transform* found = parent ? parent->GetTransform().Find(path) : nullptr;
    return found ? found->GetSceneObject().GetComponent<Engine::RawImage>() : nullptr;
}

void Show(const Engine::Ref<Engine::RawImage>& image, bool on) {
    if (Engine::RawImage* shown = image.Get()) shown->GetSceneObject().SetActive(on);
}

}  // namespace

const Engine::ClassInfo& UIGameTouch::StaticClass() {
    static const auto info = Engine::ComponentClass<UIGameTouch>("Zeph.UIGameTouch")
                                 .Field<&UIGameTouch::touchJoystick>("touchJoystick")
                                 .Field<&UIGameTouch::touchInteractive>("touchInteractive")
                                 .Field<&UIGameTouch::touchSpeedUp>("touchSpeedUp")
                                 .Build();
    return *info;
}

void UIGameTouch::Init(UIGame& owner) {
    uiGame = &owner;
    if (auto* canvas = GetSceneObject().GetComponentInParent<Engine::Canvas>())
        canvas->SetEventCamera(UIService::uiCamera.Get());
    if (Engine::SceneObject* stick = touchJoystick.Get())
        if (auto* joystick = stick->GetComponent<Engine::TouchJoystick>()) {
            // The callbacks hold a Ref instead of a raw this and check it on each call, so a
            // joystick that outlives this component calls nothing.
            const Engine::Ref<UIGameTouch> self(this);
            joystick->onMove = [self](float x, float y) {
                if (UIGameTouch* touch = self.Get()) touch->TouchJoystickSpeed(x, y);
            };
            joystick->onMoveEnd = [self] {
                if (UIGameTouch* touch = self.Get()) touch->TouchJoystickEnd();
            };
        }
    GetSceneObject().SetActive(true);
    // The object stays active and is hidden by a zero scale.
    Display(false);
    joystickLeftOn = ImageUnder(touchJoystick.Get(), "Left/On");
    joystickLeftOff = ImageUnder(touchJoystick.Get(), "Left/Off");
    joystickRightOn = ImageUnder(touchJoystick.Get(), "Right/On");
    joystickRightOff = ImageUnder(touchJoystick.Get(), "Right/Off");
    interactiveDisable = ImageUnder(touchInteractive.Get(), "disable");
    // Has to follow the four lookups, because Arrows works through those refs; it starts both
    // sides unlit.
    TouchJoystickEnd();
}

void UIGameTouch::Display(bool show) {
    GetTransform().SetLocalScale(show ? Engine::Vector3::One() : Engine::Vector3::Zero());
}

void UIGameTouch::EnableInteractive(bool on) {
    // The button's own picture goes; the greyed one under it stays in its place. A button that cannot
    // be used takes no press.
    if (Engine::SceneObject* button = touchInteractive.Get()) {
        if (auto* face = button->GetComponent<Engine::RawImage>()) face->SetEnabled(on);
        if (auto* press = button->GetComponent<Engine::TouchButton>()) press->SetEnabled(on);
    }
    Show(interactiveDisable, !on);
}

void UIGameTouch::EnableInput(bool on) {
    if (auto* canvas = GetSceneObject().GetComponentInParent<Engine::Canvas>())
        if (auto* raycaster = canvas->GetSceneObject().GetComponent<Engine::CanvasRaycaster>())
            raycaster->SetEnabled(on);
}

void UIGameTouch::TouchJoystickSpeed(float x, float y) {
    // atan2 gives -180 to 180 degrees; lifting the negatives by 360 makes the left half one
    // unbroken range. A push of (-1, -1) gives -135, then 225, and lights left; (1, -1) gives -45,
    // then 315, and lights right.
    float angle = std::atan2(y, x) * 180 / std::numbers::pi_v<float>;
    if (angle < 0) angle += 360;
    // Straight up (90) and straight down (270) belong to neither side, so both arrows go dark.
    Arrows(angle > 90 && angle < 270, angle < 90 || angle > 270);
}

void UIGameTouch::TouchJoystickEnd() {
    Arrows(false, false);
}

void UIGameTouch::Arrows(bool left, bool right) {
    Show(joystickLeftOn, left);
    Show(joystickLeftOff, !left);
    Show(joystickRightOn, right);
    Show(joystickRightOff, !right);
}

void UIGameTouch::SetInteractiveFill(float fill) {
    if (Engine::RawImage* disable = interactiveDisable.Get()) disable->SetFillAmount(fill);
    // Only the way back is handled here: a positive fill does not disable the button, which takes
    // a call to EnableInteractive(false).
    if (fill <= 0) EnableInteractive(true);
}

}  // namespace Zeph
