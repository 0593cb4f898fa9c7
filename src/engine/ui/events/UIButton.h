#pragma once
// A button: tints its target widget (its own object's by default) with the hover, pressed and disabled
// colours as the pointer acts on it, and runs its click delegates when clicked while enabled.

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEventDelegate.h"
#include "engine/ui/events/UIEventListener.h"

namespace Engine {

class UIWidget;

class UIButton final : public Component, public UIEventListener {
public:
    // Template fields: tweenTarget, hover, pressed, disabledColor, isEnabled, onClick.
    static const ClassInfo& StaticClass();

    std::vector<UIEventDelegate> onClick;

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    // The colour the target had when the button started: what it shows at rest.
    const Color& DefaultColor() const { return defaultColor_; }
    void SetDefaultColor(const Color& color);
    const Color& HoverColor() const { return hover_; }
    void SetHoverColor(const Color& color) { hover_ = color; }
    const Color& PressedColor() const { return pressed_; }
    void SetPressedColor(const Color& color) { pressed_ = color; }
    const Color& DisabledColor() const { return disabled_; }
    void SetDisabledColor(const Color& color) { disabled_ = color; }

    void OnCreated() override;
    void OnUIEvent(const UIEventData& data) override;

private:
    UIWidget* Target() const;
    void Show(const Color& color) const;

    Ref<UIWidget> tweenTarget_;
    Color hover_{225 / 255.0f, 200 / 255.0f, 150 / 255.0f};
    Color pressed_{183 / 255.0f, 163 / 255.0f, 123 / 255.0f};
    Color disabled_ = Color::Gray();
    bool isEnabled_ = true;
    Color defaultColor_ = Color::White();
};

}  // namespace Engine
