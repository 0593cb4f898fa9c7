#pragma once
// A button of localised text. Its face is made from the label-button template when the button is
// created and lays itself out around the text; with the gamepad a click shows the pick look for a few
// frames before the action runs, with the pointer or touch the action runs at once.

#include <cstdint>

#include "core/startup/ZephConfig.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/buttons/ButtonEnums.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace Zeph {

class LocalizationButtonMono;

class UILabelButton final : public UIZephButton {
public:
    static constexpr const char* kFaceTemplate = "Templates\\UI\\LabelButton.template";
    static constexpr uint32_t kPressSound = 313;
    static constexpr uint32_t kRefuseSound = 314;
    // Frames the pick look stays on after a gamepad click.
    static constexpr int kPressFrames = 6;

    // Template fields: UIZephButton's, and buttonStyle, textKey, fontSize, handlerIcon, forbiddenScale,
    // showIcon, defaultLabelColor.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    // Not while the face is hidden.
    bool AllowClick() const override;
    // The face greys its label, pictures and icon when not usable.
    void Active(bool flag, bool setCollider) override;
    void Focus(bool isFocus, bool pickOn) override;
    // A refused click only plays the refusal sound. The action with the button's object never runs.
    void Click() override;

    void SetText(uint32_t key);
    void DisplayIcon(bool flag);

    EButtonStyle buttonStyle = EButtonStyle::话题;
    // The interface text key of the caption.
    uint32_t textKey = 0;
    int32_t fontSize = 30;
    Engine::Ref<Engine::SceneObject> btn;
    Engine::Ref<LocalizationButtonMono> buttonMono;
    EHandlerIcon handlerIcon = EHandlerIcon::None;
    // The caption's size is not scaled with the UI.
    bool forbiddenScale = false;
    bool showIcon = true;
    Engine::Color defaultLabelColor = ZephConfig::uiLabelNormalColor;

private:
    Engine::Routine Press();
};

}  // namespace Zeph
