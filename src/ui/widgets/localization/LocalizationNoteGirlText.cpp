/*
 * Each refresh derives the bold flag from the language, has the base class write the text, then
 * aligns the label by its resulting size.
 */
#include "ui/widgets/localization/LocalizationNoteGirlText.h"

#include "data/localisation/LocalizationService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& LocalizationNoteGirlText::StaticClass() {
    static const auto info = Engine::ComponentClass<LocalizationNoteGirlText>("Zeph.LocalizationNoteGirlText")
                                 .Base<LocalizationLabelMono>()
                                 .Field<&LocalizationNoteGirlText::forbiddenAutoAlign>("forbiddenAutoAlign")
                                 .Build();
    return *info;
}

void LocalizationNoteGirlText::RefreshText() {
    // Must come before the base call, which reads bold when it writes the text. A value from the
    // template is overwritten here.
    bold = LocalizationService::Language() == ELanguageName::日语;
    LocalizationLabelMono::RefreshText();
    Engine::UILabel* served = label.Get();
    if (forbiddenAutoAlign || !served) return;
    // Measured after the base call has set the font size. With size 20 and spacing 4, a height of
    // 24 is centred and a height of 50 is left-aligned.
    const bool roomForMore = served->FontSize() + served->SpacingY() < served->Height();
    served->SetAlignment(roomForMore ? Engine::UILabelAlignment::Left : Engine::UILabelAlignment::Center);
}

}  // namespace Zeph
