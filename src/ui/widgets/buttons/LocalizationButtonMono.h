#pragma once
// The face of a label button: its localised label, the gamepad key icon before it and three pictures
// (normal, focus, pick). The pictures grow around the measured text by the button's style, so a face
// made for a longer language stays as snug as the shorter one; the icon follows the input device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/widgets/localization/LocalizationLabelMono.h"

namespace Zeph {

class UILabelButton;

class LocalizationButtonMono final : public LocalizationLabelMono {
public:
    // Template fields: LocalizationLabelMono's, and autoChangeWidth, iconSprite, normalTexture, focusTexture,
    // pickOnTexture, normalTextureArr, focusTextureArr, pickOnTextureArr, offsetX, spritePaddingX,
    // spritePaddingY.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnDestroyed() override;

    // Takes the button's size, colour, style padding and text; the text shows at the end of the frame.
    void Init(UILabelButton& button);
    void RefreshText() override;
    using LocalizationLabelMono::SetText;
    // A text of the caller's own, shown at once.
    void SetText(const std::string& text);
    // Measures the label now and lays the face out around it, when the face follows its text.
    void RefreshPic();
    // Lays the face out: the key icon, the style's pictures and their sizes, the button's hit box.
    void SetPic();
    void SetFocus(bool isFocus, bool pickOn);
    // A null picture leaves the widget as it is.
    static void SetTexture(Engine::UITexture* widget, const std::shared_ptr<Engine::Texture>& picture);
    void SetTextureMat(const std::shared_ptr<Engine::Material>& bgMaterial,
                       const std::shared_ptr<Engine::Material>& iconMaterial);
    // Shifts the face, and the button's hit box with it.
    void SetOffsetX(float x);

    bool autoChangeWidth = true;
    Engine::Ref<Engine::UISprite> iconSprite;
    Engine::Ref<Engine::UITexture> normalTexture;
    Engine::Ref<Engine::UITexture> focusTexture;
    Engine::Ref<Engine::UITexture> pickOnTexture;
    // By button style.
    std::vector<std::shared_ptr<Engine::Texture>> normalTextureArr;
    std::vector<std::shared_ptr<Engine::Texture>> focusTextureArr;
    std::vector<std::shared_ptr<Engine::Texture>> pickOnTextureArr;
    Engine::Ref<UILabelButton> uiButton;
    float offsetX = 0;
    int32_t spritePaddingX = 0;
    int32_t spritePaddingY = 0;

private:
    // The key icon, when it shows: laid out before the label; the returned width is the icon's.
    int PlaceIcon(UILabelButton& button, int width);
    void PartialSetPic(UILabelButton& button, int width, int height, bool withIcon);

    int handlerToken_ = 0;
};

}  // namespace Zeph
