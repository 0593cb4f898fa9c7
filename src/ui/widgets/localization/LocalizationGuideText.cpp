/*
 * Prepares guide texts in which "#" marks stand for gaps and key words have a colour of their own.
 * FillText runs the passes in a fixed order: the device decides how many marks there are, the
 * marks become transparent filler, the key words are coloured, and the whole is coloured and
 * spaced. The device pass must precede the filler, which uses up the marks.
 */
#include "ui/widgets/localization/LocalizationGuideText.h"

#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

namespace {

// The search goes on behind the inserted text, so "#" to "##" turns "a#b" into "a##b" and ends,
// instead of finding its own output forever. from must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The key icons drawn over the gaps differ by device.
void DevicePlaceholders(std::string& text, uint32_t key) {
    // With a controller active, each pair of marks shrinks to one, so "####" becomes "##".
    if (key == LocalizationGuideText::kInteractTip && ZephConfig::handlerActive) {
        ReplaceAll(text, "##", "#");
    } else if (key == LocalizationGuideText::kPlotTreeTip) {
        if (ZephConfig::MobileMode())
            ReplaceAll(text, "#", "");
        else if (ZephConfig::handlerActive)
            ReplaceAll(text, "#", "##");
    }
}

// German with key 308 gives 0, while German with key 309 matches neither test and falls through to
// the usual 10.
int LineSpacing(ELanguageName language, uint32_t key) {
    if (language == ELanguageName::德语) {
        if (key == 308 || key == 310 || key == 313) return 0;
        if (key == LocalizationGuideText::kPlotTreeTip) return ZephConfig::handlerActive ? -2 : 0;
    } else if (language == ELanguageName::法语 && key == LocalizationGuideText::kPlotTreeTip) {
        return -2;
    }
    return 10;
}

}  // namespace

const Engine::ClassInfo& LocalizationGuideText::StaticClass() {
    static const auto info = Engine::ComponentClass<LocalizationGuideText>("Zeph.LocalizationGuideText")
                                 .Base<LocalizationLabelMono>()
                                 .Build();
    return *info;
}

void LocalizationGuideText::OnCreated() {
    // Both flags are set before the base's OnCreated, so they already hold for anything it does.
    forbiddenScale = true;
    loadDefaultFontColor = false;
    LocalizationLabelMono::OnCreated();
}

void LocalizationGuideText::FillText() {
    std::string text = LocalizationService::Instance().GetShownText(textKey);
    DevicePlaceholders(text, textKey);
    // Each mark becomes two characters with zero alpha, which take up room without being seen;
    // "##" therefore leaves a gap twice as wide.
    if (text.find('#') != std::string::npos)
        ReplaceAll(text, "#",
                   std::string("[00000000]") + (SaveService::IsBoxLanguage() ? "空空" : "nn") + "[-]");
    SetKeyWord(text);
    PutText(ZephHelper::ColorTextWidget(text, ZephConfig::uiLabelNormalColor));
    if (Engine::UILabel* served = label.Get())
        served->SetSpacing(served->SpacingX(), LineSpacing(LocalizationService::Language(), textKey));
}

// Words are replaced in list order, each over the result of the one before, so a word contained in
// an earlier one is coloured again inside it. Languages without a list leave the text unchanged.
void LocalizationGuideText::SetKeyWord(std::string& text) const {
    const std::vector<std::string>* words = nullptr;
    switch (LocalizationService::Language()) {
        case ELanguageName::简体中文:
            words = &keyWordCHS;
            break;
        case ELanguageName::繁体中文:
            words = &keyWordCHT;
            break;
        case ELanguageName::英语:
            words = &keyWordEN;
            break;
        case ELanguageName::日语:
            words = &keyWordJP;
            break;
        default:
            return;
    }
    for (const std::string& word : *words)
        ReplaceAll(text, word, ZephHelper::ColorTextWidget(word, ZephConfig::uiKeyColor));
}

}  // namespace Zeph
