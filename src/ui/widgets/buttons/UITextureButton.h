#pragma once
// A button of three pictures: the normal one, the hover one and the pick one of the focus grid, each
// shown alone in its state; a button that may highlight also takes the hover material on every picture,
// and a picture sequence on its object plays only while the button is not focused.

#include "engine/ui/UITexture.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace Zeph {

class UITextureButton final : public UIZephButton {
public:
    // Template fields: UIZephButton's, and normalTexture, focusTexture, pickOnTexture.
    static const Engine::ClassInfo& StaticClass();

    void Focus(bool isFocus, bool pickOn) override;
    // Hiding also drops the focus look.
    void Display(bool flag) override;

    Engine::Ref<Engine::UITexture> normalTexture;
    Engine::Ref<Engine::UITexture> focusTexture;
    Engine::Ref<Engine::UITexture> pickOnTexture;
};

}  // namespace Zeph
