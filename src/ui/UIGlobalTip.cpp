#include "ui/UIGlobalTip.h"

#include "core/startup/ZephConfig.h"
#include "data/resources/TextureService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/InputService.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

constexpr Engine::Vector3 kDesktopBoxPosition{0, 100, 0};

}  // namespace

const Engine::ClassInfo& UIGlobalTip::StaticClass() {
    static const auto info = Engine::ComponentClass<UIGlobalTip>("Zeph.UIGlobalTip")
                                 .Base<UIBase>()
                                 .Field<&UIGlobalTip::btnConfirm>("btnConfirm")
                                 .Field<&UIGlobalTip::btnCancle>("btnCancle")
                                 .Field<&UIGlobalTip::box>("box")
                                 .Field<&UIGlobalTip::titleLabel>("titleLabel")
                                 .Field<&UIGlobalTip::descLabel>("descLabel")
                                 .Field<&UIGlobalTip::icon>("icon")
                                 .Build();
    return *info;
}

void UIGlobalTip::Init(const std::vector<std::any>&) {
    // Answerable from its first frame.
    useAlpha = false;
    hasMask = true;
    maskAlpha = 0.8f;
    for (int* size : {&defaultWidth, &defaultHeight, &maxWidth, &maxHeight, &scaleInterval, &bgSpace})
        *size = ZephConfig::GetScaleSize(*size, 0);
    const Engine::Ref<UIGlobalTip> self(this);
    if (UILabelButton* ok = btnConfirm.Get())
        ok->RegisterMouseEvent(*this, [self] {
            if (UIGlobalTip* tip = self.Get()) tip->ConfirmAct();
        });
    if (UILabelButton* cancel = btnCancle.Get())
        cancel->RegisterMouseEvent(*this, [self] {
            if (UIGlobalTip* tip = self.Get()) tip->CancleAct();
        });
    if (Engine::UIWidget* frame = box.Get()) frame->SetDimensions(defaultWidth, defaultHeight);
    UIBase::Init({});
    AudioSystem::PlayEffect(kOpenSound);
}

void UIGlobalTip::InitDesktop() {
    if (Engine::UIWidget* frame = box.Get()) frame->GetTransform().SetLocalPosition(kDesktopBoxPosition);
}

void UIGlobalTip::Show(const std::string& title, const std::string& desc, GlobalTipType tipType, bool center,
                       std::function<void()> confirmAction, std::function<void()> cancelAction,
                       const std::string& texturePath) {
    confirm = std::move(confirmAction);
    cancle = std::move(cancelAction);
    if (UILabelButton* cancel = btnCancle.Get()) cancel->Display(tipType == GlobalTipType::YesNo);
    if (UILabelButton* ok = btnConfirm.Get(); ok && tipType == GlobalTipType::Ok) {
        Engine::Vector3 position = ok->GetTransform().LocalPosition();
        position.x = 0;
        ok->GetTransform().SetLocalPosition(position);
    }
    if (Engine::UILabel* label = titleLabel.Get()) label->SetText(title);
    Engine::UILabel* label = descLabel.Get();
    if (!label) return;
    label->SetText(desc);
    label->SetAlignment(center ? Engine::UILabelAlignment::Center : Engine::UILabelAlignment::Left);
    label->UpdateNow();
    const int h = label->Height() + bgSpace;
    if (Engine::UIWidget* frame = box.Get(); frame && h > defaultHeight) {
        if (h < maxHeight)
            frame->SetDimensions(
                defaultWidth, scaleInterval * static_cast<int>(std::ceil(static_cast<float>(h) /
                                                                         static_cast<float>(scaleInterval))));
        else
            frame->SetDimensions(maxWidth, maxHeight);
    }
    Engine::UITexture* picture = icon.Get();
    if (!picture) return;
    picture->GetSceneObject().SetActive(!texturePath.empty());
    if (!texturePath.empty())
        picture->SetTexture(TextureService::Instance().LoadTextureAbsolute(texturePath));
}

void UIGlobalTip::OnFrame() {
    // On touch devices the buttons are pressed directly.
    if (ZephConfig::MobileMode()) return;
    // The hidden cancel button of an Ok box refuses its click with the refusal sound.
    if (InputService::CheckHandleKBMouseCancel()) {
        if (UILabelButton* cancel = btnCancle.Get()) cancel->Click();
        return;
    }
    if (InputService::CheckHandleKBOK())
        if (UILabelButton* ok = btnConfirm.Get()) ok->Click();
}

// An answer during the show could not close the box (closing waits for the show), so a second press
// would answer again: the box takes answers once it stands.
void UIGlobalTip::ConfirmAct() {
    if (!showFinished) return;
    if (confirm) confirm();
    Close(nullptr);
    AudioSystem::PlayEffect(kConfirmSound);
}

void UIGlobalTip::CancleAct() {
    if (!showFinished) return;
    if (cancle) cancle();
    Close(nullptr);
    AudioSystem::PlayEffect(kCancelSound);
}

}  // namespace Zeph
