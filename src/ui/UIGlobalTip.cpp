/*
 * Builds the framed text box around the two template buttons in Init, then lets Show supply the
 * wording, the actions and a box size that fits the text. Answers arrive by button press or, off
 * touch devices, through OnFrame, which clicks the same buttons. Both ways end in ConfirmAct or
 * CancleAct, which run the stored action, close the box and play a sound. Init must come before
 * Show, because Show resizes and fills the box that Init made.
 */
#include "ui/UIGlobalTip.h"

#include <cmath>

#include "core/startup/ZephConfig.h"
#include "data/resources/TextureService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/HandleInput.h"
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
                                 .Build();
    return *info;
}

void UIGlobalTip::Init(const std::vector<std::any>&) {
    // Answerable from its first frame.
    useAlpha = false;
    hasMask = true;
    maskAlpha = 0.8f;
    // All six sizes go through the same scaling before the box is created, so the comparisons in
    // Show stay in one unit.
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
    // The box draws one above this panel's own depth, or at 1 when there is no panel to read.
    const int depth = (basePanel() ? basePanel()->Depth() : 0) + 1;
    uiDescribe = CreateDescribe(GetTransform(), depth, defaultWidth, defaultHeight, kFontSize, kIconSize, false, true,
                                false, EDescribeBgStyle::默认, nullptr, true, kTitleHeight);
    // Cancel stands left of confirm.
    if (UIDescribe* describe = uiDescribe.Get())
        for (UILabelButton* button : {btnCancle.Get(), btnConfirm.Get()})
            if (button) describe->SetButton(button->GetTransform());
    UIBase::Init({});
    AudioSystem::PlayEffect(kOpenSound);
}

// Moves the box Init created; before Init the reference is empty and nothing happens.
void UIGlobalTip::InitDesktop() {
    if (UIDescribe* describe = uiDescribe.Get()) describe->GetTransform().SetLocalPosition(kDesktopBoxPosition);
}

void UIGlobalTip::Show(const std::string& title, const std::string& desc, GlobalTipType tipType, bool center,
                       std::function<void()> confirmAction, std::function<void()> cancelAction,
                       const std::string& texturePath) {
    confirm = std::move(confirmAction);
    cancle = std::move(cancelAction);
    // The cancel button follows tipType, not whether a cancel action was passed.
    if (UILabelButton* cancel = btnCancle.Get()) cancel->Display(tipType == GlobalTipType::YesNo);
    // Init stood both buttons in the row; with cancel hidden, the confirm button moves to the
    // middle.
    if (UILabelButton* ok = btnConfirm.Get(); ok && tipType == GlobalTipType::Ok) {
        Engine::Vector3 position = ok->GetTransform().LocalPosition();
        position.x = 0;
        ok->GetTransform().SetLocalPosition(position);
    }
    UIDescribe* describe = uiDescribe.Get();
    if (!describe) return;
    describe->SetInfo(title, desc, center);
    ZephLabelMono* body = describe->describeLabel.Get();
    if (Engine::UILabel* label = body ? body->label.Get() : nullptr) {
        // The text was set a moment ago, so the label is updated now; otherwise Height could still
        // describe the old text.
        label->UpdateNow();
        // The sizes are scaled already.
        if (const int h = label->Height() + bgSpace; h > defaultHeight) {
            // Heights round up to a whole scaleInterval. With unscaled defaults, a label 160 high
            // gives h = 460, which is above 400, and ceil(460 / 50) = 10 makes the box 500 high at
            // the default width. From 600 upwards the box takes its maximum width and height.
            if (h < maxHeight)
                describe->Resize(defaultWidth,
                                 scaleInterval * static_cast<int>(std::ceil(static_cast<float>(h) /
                                                                            static_cast<float>(scaleInterval))),
                                 true);
            else
                describe->Resize(maxWidth, maxHeight, true);
        }
    }
    if (!texturePath.empty()) describe->SetIconTexture(TextureService::Instance().LoadTextureAbsolute(texturePath));
}

// Cancel is tested first and returns, so a frame with both keys down gives one answer. Clicking
// the buttons instead of calling the actions keeps keyboard and mouse on one path.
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
    if (const float v = HandleInput::GetRightStickV(); v != 0)
        if (UIDescribe* describe = uiDescribe.Get()) describe->Scroll(v * ZephConfig::RightStickScroll);
}

// An answer during the show could not close the box (closing waits for the show), so a second press
// would answer again: the box takes answers once it stands.
void UIGlobalTip::ConfirmAct() {
    if (!showFinished) return;
    // The action runs while this box is still open, and may be empty, in which case the box just
    // closes.
    if (confirm) confirm();
    Close(nullptr);
    AudioSystem::PlayEffect(kConfirmSound);
}

void UIGlobalTip::CancleAct() {
    // Same guard as in ConfirmAct, for the same reason.
    if (!showFinished) return;
    if (cancle) cancle();
    Close(nullptr);
    AudioSystem::PlayEffect(kCancelSound);
}

}  // namespace Zeph
