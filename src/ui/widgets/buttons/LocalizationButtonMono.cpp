/*
 * Keeps a button's face fitted to its text and to the input device. Init copies the settings of
 * the owning button and must run first, because SetPic does nothing without uiButton. A text
 * change goes through RefreshPic, which measures the label, while a device change goes straight to
 * SetPic. SetPic then places the icon, picks the style's textures and lets PartialSetPic apply the
 * computed layout to the widgets and to the button's own hit box. SetFocus only swaps colours and
 * visible pictures, so it needs no new layout.
 */
#include "ui/widgets/buttons/LocalizationButtonMono.h"

#include "data/resources/AtlasService.h"
#include "data/saves/SaveService.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/UIFieldTypes.h"
#include "ui/widgets/buttons/ButtonStyles.h"
#include "ui/widgets/buttons/UILabelButton.h"

namespace Zeph {

namespace {

// Init applies these, which puts the label and icon above both the normal and the focus picture.
// The pick picture is given no depth there and keeps its own.
constexpr int kNormalDepth = 10;
constexpr int kFocusDepth = 11;
constexpr int kLabelDepth = 12;
constexpr int kIconDepth = 12;

void Show(Engine::UIWidget* widget, bool flag) {
    if (widget) widget->GetSceneObject().SetActive(flag);
}

void Place(Engine::UIWidget* widget, Engine::Vector2 at) {
    if (widget) widget->GetTransform().SetLocalPosition({at.x, at.y, 0});
}

void Resize(Engine::UIWidget* widget, Engine::Vector2Int size) {
    if (widget) widget->SetDimensions(size.x, size.y);
}

const std::shared_ptr<Engine::Texture>* ByStyle(const std::vector<std::shared_ptr<Engine::Texture>>& pictures,
                                                EButtonStyle style) {
    // The style's number is the index, so the order of the template's arrays must follow
    // EButtonStyle. A short array, or a negative value that wraps to a huge index, yields null and
    // the widget keeps its texture.
    const auto index = static_cast<size_t>(style);
    return index < pictures.size() ? &pictures[index] : nullptr;
}

}  // namespace

const Engine::ClassInfo& LocalizationButtonMono::StaticClass() {
    static const auto info = Engine::ComponentClass<LocalizationButtonMono>("Zeph.LocalizationButtonMono")
                                 .Base<LocalizationLabelMono>()
                                 .Field<&LocalizationButtonMono::autoChangeWidth>("autoChangeWidth")
                                 .Field<&LocalizationButtonMono::iconSprite>("iconSprite")
                                 .Field<&LocalizationButtonMono::normalTexture>("normalTexture")
                                 .Field<&LocalizationButtonMono::focusTexture>("focusTexture")
                                 .Field<&LocalizationButtonMono::pickOnTexture>("pickOnTexture")
                                 .Field<&LocalizationButtonMono::normalTextureArr>("normalTextureArr")
                                 .Field<&LocalizationButtonMono::focusTextureArr>("focusTextureArr")
                                 .Field<&LocalizationButtonMono::pickOnTextureArr>("pickOnTextureArr")
                                 .Field<&LocalizationButtonMono::offsetX>("offsetX")
                                 .Field<&LocalizationButtonMono::spritePaddingX>("spritePaddingX")
                                 .Field<&LocalizationButtonMono::spritePaddingY>("spritePaddingY")
                                 .Build();
    return *info;
}

void LocalizationButtonMono::OnCreated() {
    LocalizationLabelMono::OnCreated();
    // The callback holds a Ref instead of a bare this, so it can test whether the face still
    // exists. Before Init has run, SetPic returns early and the call has no effect.
    handlerToken_ = ZephConfig::onHandlerChanged.Add([self = Engine::Ref<LocalizationButtonMono>(this)] {
        if (LocalizationButtonMono* face = self.Get()) face->SetPic();
    });
}

void LocalizationButtonMono::OnDestroyed() {
    ZephConfig::onHandlerChanged.Remove(handlerToken_);
    LocalizationLabelMono::OnDestroyed();
}

// The order matters: uiButton, the font size and the padding are all read by the layout, so they
// are set before the text and SetPic. Setting them later would lay the face out with the
// template's values.
void LocalizationButtonMono::Init(UILabelButton& button) {
    uiButton = &button;
    forbiddenScale = button.forbiddenScale;
    defaultFontSize = button.fontSize;
    SetDefaultColor(button.defaultLabelColor);
    if (Engine::UITexture* normal = normalTexture.Get()) normal->SetDepth(kNormalDepth);
    if (Engine::UITexture* focus = focusTexture.Get()) focus->SetDepth(kFocusDepth);
    if (Engine::UISprite* icon = iconSprite.Get()) icon->SetDepth(kIconDepth);
    Engine::UILabel* served = label.Get();
    if (served) served->SetDepth(kLabelDepth);
    if (const auto padding = ButtonStylePadding(button.buttonStyle)) {
        spritePaddingX = padding->x;
        spritePaddingY = padding->y;
    }
    // The label must take the width of its text, since the layout is built on served->Width().
    if (served && autoChangeWidth) served->SetOverflow(Engine::UILabelOverflow::ResizeFreely);
    SetText(button.textKey);
    // A button with a key gets its layout now, and PlaceIcon decides whether the icon shows.
    // Without a key there is only the icon to hide.
    if (button.handlerIcon != EHandlerIcon::None)
        SetPic();
    else
        Show(iconSprite.Get(), false);
    SetFocus(false, false);
}

void LocalizationButtonMono::RefreshText() {
    // The base puts the new text in first, so that the measuring after it sees that text.
    LocalizationLabelMono::RefreshText();
    RefreshPic();
}

void LocalizationButtonMono::SetText(const std::string& text) {
    PutText(text);
    RefreshPic();
}

void LocalizationButtonMono::RefreshPic() {
    Engine::UILabel* served = label.Get();
    if (!autoChangeWidth || !uiButton || !served) return;
    // Width() and Height() are read next in SetPic; without this update they could still describe
    // the previous text.
    served->UpdateNow();
    SetPic();
}

// Does not look at autoChangeWidth, so a device change or DisplayIcon lays out a face of fixed
// width too, from the label's present size.
void LocalizationButtonMono::SetPic() {
    UILabelButton* button = uiButton.Get();
    Engine::UILabel* served = label.Get();
    if (!button || !served) return;
    // The icon goes first because its width is part of the width the pictures must cover. Zero
    // means that no icon shows, which also selects the smaller margin.
    const int iconWidth = PlaceIcon(*button, served->Width());
    const EButtonStyle style = button->buttonStyle;
    for (const auto& [widget, pictures] :
         {std::pair{normalTexture.Get(), &normalTextureArr}, std::pair{focusTexture.Get(), &focusTextureArr},
          std::pair{pickOnTexture.Get(), &pickOnTextureArr}})
        if (const auto* picture = ByStyle(*pictures, style)) SetTexture(widget, *picture);
    PartialSetPic(*button, served->Width() + iconWidth, served->Height(), iconWidth > 0);
}

int LocalizationButtonMono::PlaceIcon(UILabelButton& button, int width) {
    Engine::UISprite* icon = iconSprite.Get();
    if (!icon) return 0;
    // All three must hold: a gamepad in use, the button's icon switched on and a key assigned.
    const bool shown =
        ZephConfig::handlerActive && button.showIcon && button.handlerIcon != EHandlerIcon::None;
    Show(icon, shown);
    if (!shown) return 0;
    const int size = GetTargetFontSize();
    icon->SetAtlas(AtlasService::Instance().GetKeyAtlas());
    icon->SetSpriteName(HandlerIconSpriteName(button.handlerIcon, SaveService::GetConfirmStyle()));
    // Scales the widget's current proportions to the font size: 40 by 20 at size 30 becomes 60 by
    // 30. A height of zero would divide by zero, so the icon is then square.
    const int iconWidth = icon->Height() > 0 ? Engine::Mathf::RoundToInt(static_cast<float>(size) *
                                                                         static_cast<float>(icon->Width()) /
                                                                         static_cast<float>(icon->Height()))
                                             : size;
    icon->SetDimensions(iconWidth, size);
    // The x is the icon's place left of the label: a 200 wide label and a 60 wide icon give -(200
    // + 60) / 2 = -130.
    Place(icon, {-static_cast<float>(width + iconWidth) / 2, 0});
    return iconWidth;
}

void LocalizationButtonMono::PartialSetPic(UILabelButton& button, int width, int height, bool withIcon) {
    // The margins come from the button's own font size, whereas PlaceIcon sizes the icon by
    // GetTargetFontSize().
    const ButtonFaceLayout layout = LayoutButtonFace(button.buttonStyle, width, height, defaultFontSize,
                                                     withIcon, {spritePaddingX, spritePaddingY});
    if (layout.offsetX) SetOffsetX(static_cast<float>(*layout.offsetX));
    Resize(normalTexture.Get(), layout.picture);
    Resize(focusTexture.Get(), layout.picture);
    Resize(pickOnTexture.Get(), layout.pickOnPicture);
    Place(label.Get(), layout.labelPosition);
    for (Engine::UITexture* picture : {normalTexture.Get(), focusTexture.Get(), pickOnTexture.Get()})
        Place(picture, layout.picturePosition);
    // The hit box follows the normal picture and not the pick picture, which some styles size to
    // zero.
    if (Engine::UIBoxCollider* box = button.boxCollider.Get())
        box->SetSize({static_cast<float>(layout.picture.x), static_cast<float>(layout.picture.y)});
}

void LocalizationButtonMono::SetFocus(bool isFocus, bool pickOn) {
    // The label's present colour decides: one that ZephConfig does not count as changeable stays
    // through focus changes. The icon is tested separately in the same way.
    if (Engine::UILabel* served = label.Get();
        served && ZephConfig::CheckLabelColorChangeable(served->GetColor()))
        served->SetColor(isFocus ? ZephConfig::uiLabelFocusColor : defaultFontColor);
    if (Engine::UISprite* icon = iconSprite.Get();
        icon && ZephConfig::CheckIconColorChangeable(icon->GetColor()))
        icon->SetColor(isFocus ? ZephConfig::uiIconFocusColor : ZephConfig::uiIconNormalColor);
    Show(normalTexture.Get(), !isFocus);
    Show(focusTexture.Get(), isFocus);
    // The pick picture needs both flags, so SetFocus(false, true) at the end of a gamepad press
    // hides it.
    Show(pickOnTexture.Get(), isFocus && pickOn);
}

void LocalizationButtonMono::SetTexture(Engine::UITexture* widget,
                                        const std::shared_ptr<Engine::Texture>& picture) {
    if (widget && picture) widget->SetTexture(picture);
}

void LocalizationButtonMono::SetTextureMat(const std::shared_ptr<Engine::Material>& bgMaterial,
                                           const std::shared_ptr<Engine::Material>& iconMaterial) {
    // The pick picture is left out and keeps its material. Null is a valid argument here:
    // UILabelButton::Active passes it for both when the button is usable.
    for (Engine::UITexture* picture : {normalTexture.Get(), focusTexture.Get()})
        if (picture) picture->SetMaterial(bgMaterial);
    if (Engine::UISprite* icon = iconSprite.Get()) icon->SetMaterial(iconMaterial);
}

void LocalizationButtonMono::SetOffsetX(float x) {
    offsetX = x;
    GetTransform().SetLocalPosition({x, 0, 0});
    // The hit box belongs to the button and not to the face, so moving the face alone would leave
    // it behind. Its centre takes the same x, and both lose any y they had.
    if (const UILabelButton* button = uiButton.Get())
        if (Engine::UIBoxCollider* box = button->boxCollider.Get()) box->SetCenter({x, 0});
}

}  // namespace Zeph
