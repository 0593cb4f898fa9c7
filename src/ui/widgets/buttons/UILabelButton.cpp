/*
 * Runs a text button's clicks and passes its state on to a separate face object. OnCreated makes
 * the face and lets it read the button's fields; from then on Active, Focus, SetText and
 * DisplayIcon change it through buttonMono. Click asks AllowClick and then starts Press, which
 * ends by calling trigger. Without a face the visual calls do nothing, but a click can still reach
 * trigger.
 */
#include "ui/widgets/buttons/UILabelButton.h"

#include "data/bundles/ResourceMgr.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/UIFieldTypes.h"
#include "ui/UIService.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"
#include "world/AudioSystem.h"

namespace Zeph {

const Engine::ClassInfo& UILabelButton::StaticClass() {
    static const auto info = Engine::ComponentClass<UILabelButton>("Zeph.UILabelButton")
                                 .Base<UIZephButton>()
                                 .Field<&UILabelButton::buttonStyle>("buttonStyle")
                                 .Field<&UILabelButton::textKey>("textKey")
                                 .Field<&UILabelButton::fontSize>("fontSize")
                                 .Field<&UILabelButton::handlerIcon>("handlerIcon")
                                 .Field<&UILabelButton::forbiddenScale>("forbiddenScale")
                                 .Field<&UILabelButton::showIcon>("showIcon")
                                 .Field<&UILabelButton::defaultLabelColor>("defaultLabelColor")
                                 .Build();
    return *info;
}

void UILabelButton::OnCreated() {
    UIZephButton::OnCreated();
    // Must come before the face is made, because Init copies defaultLabelColor into it.
    if (buttonStyle == EButtonStyle::剧情虚节点) defaultLabelColor = Engine::Color::White();
    Engine::SceneObject* face = ResourceMgr::GetSceneObject(kFaceTemplate, &GetTransform());
    if (!face) return;
    btn = face;
    buttonMono = face->GetComponent<LocalizationButtonMono>();
    if (LocalizationButtonMono* mono = buttonMono.Get()) mono->Init(*this);
}

bool UILabelButton::AllowClick() const {
    const Engine::SceneObject* face = btn.Get();
    if (face && !face->ActiveSelf()) return false;
    return UIZephButton::AllowClick();
}

void UILabelButton::Active(bool flag, bool setCollider) {
    UIZephButton::Active(flag, setCollider);
    LocalizationButtonMono* mono = buttonMono.Get();
    if (!mono) return;
    // The colour is set on the label directly and not through SetFocus, so the changeable-colour
    // test does not apply here.
    if (Engine::UILabel* label = mono->label.Get())
        label->SetColor(flag ? ZephConfig::uiDesktopNormalColor : ZephConfig::uiDesktopDisableColor);
    if (flag)
        mono->SetTextureMat(nullptr, nullptr);
    else
        mono->SetTextureMat(UIService::matBgDisable, UIService::matIconDisable);
}

void UILabelButton::Focus(bool isFocus, bool pickOn) {
    if (LocalizationButtonMono* mono = buttonMono.Get()) mono->SetFocus(isFocus, pickOn);
}

void UILabelButton::Click() {
    if (AllowClick())
        StartRoutine(Press());
    else
        AudioSystem::PlayEffect(kRefuseSound);
}

Engine::Routine UILabelButton::Press() {
    AudioSystem::PlayEffect(kPressSound);
    if (ZephConfig::handlerActive) {
        if (LocalizationButtonMono* mono = buttonMono.Get()) mono->SetFocus(true, true);
        // The wait spans several frames, so buttonMono is looked up again afterwards instead of
        // keeping the pointer from before.
        for (int i = 0; i < kPressFrames; ++i) co_await Engine::NextFrame{};
        if (LocalizationButtonMono* mono = buttonMono.Get()) mono->SetFocus(false, true);
    }
    // Comes after the normal look is restored. Without a gamepad nothing is awaited before it, and
    // an unset trigger is skipped.
    if (trigger) trigger();
}

void UILabelButton::SetText(uint32_t key) {
    // The key is stored even without a face. With one, both copies are set before RefreshText,
    // which also fits the pictures to the new caption.
    textKey = key;
    LocalizationButtonMono* mono = buttonMono.Get();
    if (!mono) return;
    mono->textKey = key;
    mono->RefreshText();
}

void UILabelButton::DisplayIcon(bool flag) {
    showIcon = flag;
    // A full layout is needed, since the icon's width and the wider margin beside it change the
    // size of the face.
    if (LocalizationButtonMono* mono = buttonMono.Get()) mono->SetPic();
}

}  // namespace Zeph
