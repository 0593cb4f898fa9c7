/*
 * Shows a button's state by switching whole picture objects on and off, never by changing the
 * texture of one. Focus does the work; Display calls it after the base has switched the button's
 * object, so a button hidden while focused comes back with its normal picture.
 */
#include "ui/widgets/buttons/UITextureButton.h"

#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIService.h"
#include "ui/widgets/animation/TextureArrayAnimation.h"

namespace Zeph {

const Engine::ClassInfo& UITextureButton::StaticClass() {
    static const auto info = Engine::ComponentClass<UITextureButton>("Zeph.UITextureButton")
                                 .Base<UIZephButton>()
                                 .Field<&UITextureButton::normalTexture>("normalTexture")
                                 .Field<&UITextureButton::focusTexture>("focusTexture")
                                 .Field<&UITextureButton::pickOnTexture>("pickOnTexture")
                                 .Build();
    return *info;
}

void UITextureButton::Focus(bool isFocus, bool pickOn) {
    const auto show = [](const Engine::Ref<Engine::UITexture>& picture, bool flag) {
        if (Engine::UITexture* texture = picture.Get()) texture->GetSceneObject().SetActive(flag);
    };
    // One picture fits each pair of flags: (true, true) gives the pick one, (true, false) the
    // hover one, and (false, true) still the normal one, as a pick without focus does not count.
    show(pickOnTexture, isFocus && pickOn);
    show(normalTexture, !isFocus);
    show(focusTexture, isFocus && !pickOn);
    // An inactive button still swaps its pictures above; only its material and its sequence stay
    // as they were.
    if (!activeFlag) return;
    if (allowHighlight)
        ZephHelper::SetUIWidgetMaterial<Engine::UITexture>(GetSceneObject(),
                                                           isFocus ? UIService::matFocus : nullptr);
    if (auto* animation = GetSceneObject().GetComponent<TextureArrayAnimation>()) {
        if (isFocus)
            animation->Pause();
        else
            animation->Play();
    }
}

void UITextureButton::Display(bool flag) {
    UIZephButton::Display(flag);
    if (!flag) Focus(false, false);
}

}  // namespace Zeph
