/*
 * Ties the drop-down list to the label on its own object. Init finds that label, SetInfo writes
 * the current value into it, and InitLabel compares each row with it as the list opens to decide
 * which one gets the marker. The value must therefore be set before the list is shown.
 */
#include "ui/widgets/popups/UILabelPopup.h"

#include "core/startup/ZephConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/UICommon.h"

namespace Zeph {

const Engine::ClassInfo& UILabelPopup::StaticClass() {
    static const auto info =
        Engine::ComponentClass<UILabelPopup>("Zeph.UILabelPopup").Base<UIZephPopup>().Build();
    return *info;
}

void UILabelPopup::Init(UICommon* owner) {
    UIZephPopup::Init(owner);
    infoLabel = GetSceneObject().GetComponent<Engine::UILabel>();
}

void UILabelPopup::SetInfo(std::string text) {
    Engine::UILabel* info = infoLabel.Get();
    if (!info) return;
    info->SetText(std::move(text));
    info->UpdateNow();
}

void UILabelPopup::SetInfoFocus(bool isFocus) {
    Engine::UILabel* info = infoLabel.Get();
    // A disabled list ignores focus colours, so the greyed look given by Active is not painted
    // over.
    if (!enableFlag() || !info) return;
    info->SetColor(isFocus ? ZephConfig::uiLabelFocusColor : Engine::Color::White());
}

void UILabelPopup::SetItemFocus(Engine::SceneObject* itemGo, bool isFocus) {
    if (UICommon* owner = uiParent.Get(); owner && itemGo) owner->FocusLabel(*itemGo, isFocus, true);
}

void UILabelPopup::InitLabel(Engine::UILabel& label) {
    // Rows are matched by their displayed text, not by index, so two rows with the same text would
    // both be marked.
    if (const Engine::UILabel* info = infoLabel.Get(); info && label.Text() == info->Text())
        MarkSelected(label);
}

}  // namespace Zeph
