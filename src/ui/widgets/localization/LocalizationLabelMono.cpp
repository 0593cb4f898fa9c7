/*
 * Setting a text and showing it are separate steps. SetText stores a key or a joined string and
 * starts a routine that calls RefreshText at the end of the frame; RefreshText applies font and
 * size through the base class, then FillText chooses the string and PutText writes it. Enabling
 * the label or changing the language enters at RefreshText without the wait.
 */
#include "ui/widgets/localization/LocalizationLabelMono.h"

#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& LocalizationLabelMono::StaticClass() {
    static const auto info = Engine::ComponentClass<LocalizationLabelMono>("Zeph.LocalizationLabelMono")
                                 .Base<ZephLabelMono>()
                                 .Field<&LocalizationLabelMono::textKey>("textKey")
                                 .Field<&LocalizationLabelMono::bold>("bold")
                                 .Field<&LocalizationLabelMono::useIntId>("useIntId")
                                 .Field<&LocalizationLabelMono::uiTextId>("uiTextId")
                                 .Field<&LocalizationLabelMono::customText>("customText")
                                 .Build();
    return *info;
}

void LocalizationLabelMono::SetText(uint32_t key) {
    textKey = key;
    StartRoutine(IESetText());
}

void LocalizationLabelMono::SetText(const std::vector<uint32_t>& keys, std::string_view split) {
    customText.clear();
    // The split goes before each text but the first: two keys with "/" give "A/B", one key gives
    // "A". An empty list leaves customText empty, so FillText falls back to textKey.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) customText += split;
        customText += LocalizationService::GetUIText(keys[i]);
    }
    StartRoutine(IESetText());
}

Engine::Routine LocalizationLabelMono::IESetText() {
    // The fields are read after this wait, so two SetText calls in one frame both end up showing
    // the latest values.
    co_await Engine::WaitForEndOfFrame{};
    RefreshText();
}

void LocalizationLabelMono::RefreshText() {
    ZephLabelMono::RefreshText();
    // With neither a key nor a composed text, the label keeps the words it already has and takes
    // only the new font and size.
    if (textKey != 0 || !customText.empty()) FillText();
}

void LocalizationLabelMono::FillText() {
    PutText(customText.empty() ? LocalizationService::Instance().GetShownText(textKey) : customText);
}

void LocalizationLabelMono::PutText(std::string text) {
    Engine::UILabel* served = label.Get();
    if (!served) return;
    served->SetText(bold ? ZephHelper::BoldText(text) : std::move(text));
}

}  // namespace Zeph
