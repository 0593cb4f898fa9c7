/*
 * Reacts to the events UICamera sends to its object by recolouring a target widget and running
 * click delegates. The resting colour is read from the widget at creation, and later states paint
 * over the widget's colour, so defaultColor_ is the only record of what to return to.
 */
#include "engine/ui/events/UIButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/events/UICamera.h"

namespace Engine {

const ClassInfo& UIButton::StaticClass() {
    static const auto info = ComponentClass<UIButton>("UIButton")
                                 .Field<&UIButton::tweenTarget_>("tweenTarget")
                                 .Field<&UIButton::hover_>("hover")
                                 .Field<&UIButton::pressed_>("pressed")
                                 .Field<&UIButton::disabled_>("disabledColor")
                                 .Field<&UIButton::isEnabled_>("isEnabled")
                                 .Field<&UIButton::onClick>("onClick")
                                 .Build();
    return *info;
}

// Looked up on each call, so a target that is cleared falls back to the widget on the button's own
// object. The result may be null, in which case Show does nothing.
UIWidget* UIButton::Target() const {
    if (UIWidget* w = tweenTarget_.Get()) return w;
    return GetSceneObject().GetComponent<UIWidget>();
}

void UIButton::Show(const Color& color) const {
    if (UIWidget* w = Target()) w->SetColor(color);
}

void UIButton::OnCreated() {
    // Must come before the disabled tint, or that tint would be remembered as the resting colour.
    if (const UIWidget* w = Target()) defaultColor_ = w->GetColor();
    if (!isEnabled_) Show(disabled_);
}

void UIButton::SetDefaultColor(const Color& color) {
    defaultColor_ = color;
    // While disabled the new colour is only stored; SetIsEnabled shows it on enabling.
    if (isEnabled_) Show(color);
}

void UIButton::SetIsEnabled(bool enabled) {
    if (isEnabled_ == enabled) return;
    isEnabled_ = enabled;
    Show(enabled ? defaultColor_ : disabled_);
}

void UIButton::OnUIEvent(const UIEventData& data) {
    if (!isEnabled_) return;
    switch (data.event) {
        case UIEvent::HoverOver:
            Show(hover_);
            break;
        case UIEvent::HoverOut:
            Show(defaultColor_);
            break;
        case UIEvent::Press:
            Show(pressed_);
            break;
        case UIEvent::Release:
            // Fingers leave nothing hovered behind them.
            Show(data.touchId < 0 && data.camera.ObjectUnderPointer() == &GetSceneObject() ? hover_ : defaultColor_);
            break;
        case UIEvent::Click:
            UIEventDelegate::InvokeAll(onClick, GetSceneObject());
            break;
        default:
            break;
    }
}

}  // namespace Engine
