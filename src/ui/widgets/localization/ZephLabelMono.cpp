/*
 * Keeps a label's font and size in step with the language and UI scale. OnCreated finds the label
 * and records its unscaled size, OnEnabled refreshes it, and from the first frame until
 * destruction a language listener refreshes it too. RefreshText is virtual, so both routes also
 * run what a subclass adds.
 */
#include "ui/widgets/localization/ZephLabelMono.h"

#include "data/localisation/LocalizationService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/UIPopupList.h"
#include "ui/text/LanguageLabelFont.h"

namespace Zeph {

const Engine::ClassInfo& ZephLabelMono::StaticClass() {
    static const auto info = Engine::ComponentClass<ZephLabelMono>("Zeph.ZephLabelMono")
                                 .Field<&ZephLabelMono::label>("label")
                                 .Field<&ZephLabelMono::resizeFreely>("resizeFreely")
                                 .Field<&ZephLabelMono::forbiddenScale>("forbiddenScale")
                                 .Field<&ZephLabelMono::forbiddenChangeFontColor>("forbiddenChangeFontColor")
                                 .Field<&ZephLabelMono::defaultFontSize>("defaultFontSize")
                                 .Field<&ZephLabelMono::loadDefaultFontColor>("loadDefaultFontColor")
                                 .Field<&ZephLabelMono::fontSizeScalePlus>("fontSizeScalePlus")
                                 .Field<&ZephLabelMono::defaultFontColor>("defaultFontColor")
                                 .Build();
    return *info;
}

void ZephLabelMono::OnCreated() {
    // A label assigned in the template wins; the search runs only when there is none.
    if (!label) label = GetSceneObject().GetComponentInChildren<Engine::UILabel>(true);
    Engine::UILabel* served = label.Get();
    if (!served) return;
    served->SetKeepCrispWhenShrunk(false);
    // Recorded before any refresh writes a scaled size to the label. Reading the label later would
    // scale twice: at 1.5 times, 20 would become 30 and then 45.
    if (defaultFontSize <= 0) defaultFontSize = served->FontSize();
    if (loadDefaultFontColor) served->SetColor(defaultFontColor);
}

void ZephLabelMono::OnEnabled() {
    RefreshText();
    textInited = true;
}

void ZephLabelMono::OnFirstFrame() {
    // The handler holds a Ref instead of a bare pointer, so it can tell when the component is
    // gone. A disabled label skips the change and catches up in OnEnabled.
    languageToken_ = LocalizationService::onLanguageChanged.Add([self = Engine::Ref<ZephLabelMono>(this)] {
        ZephLabelMono* mono = self.Get();
        if (mono && mono->IsActiveAndEnabled()) mono->RefreshText();
    });
}

void ZephLabelMono::OnDestroyed() {
    // The listener list is shared and outlives this component, so the handler has to be taken off
    // it here.
    LocalizationService::onLanguageChanged.Remove(languageToken_);
}

void ZephLabelMono::SetDefaultColor(const Engine::Color& color) {
    // Stored even while there is no label; OnCreated applies it later only if loadDefaultFontColor
    // is set.
    defaultFontColor = color;
    if (Engine::UILabel* served = label.Get()) served->SetColor(color);
}

int ZephLabelMono::GetTargetFontSize() const {
    return forbiddenScale ? defaultFontSize : ZephConfig::GetScaleSize(defaultFontSize, fontSizeScalePlus);
}

void ZephLabelMono::RefreshText() {
    Engine::UILabel* served = label.Get();
    if (!served) return;
    // A bitmap font of the language, once labels carry them, is picked here by the same name.
    UseLanguageLabelFont(*served);
    // When the flag is off, the label's own overflow mode is left as it was.
    if (resizeFreely) served->SetOverflow(Engine::UILabelOverflow::ResizeFreely);
    // Worked out from defaultFontSize and not from the label's current size, so repeated refreshes
    // give the same result.
    served->SetFontSize(GetTargetFontSize());
    // A drop-down list on the label's object opens its rows in the label's size and language.
    if (auto* popup = GetSceneObject().GetComponent<Engine::UIPopupList>()) {
        // Read back from the label after its size was set above, so list and label match. If the
        // language has no UI font, the list keeps the one it has.
        popup->SetFontSize(served->FontSize());
        if (auto font = LocalizationService::Instance().GetFont(EFontType::UI))
            popup->SetFont(std::move(font));
    }
}

}  // namespace Zeph
