/*
 * Takes the language from a notification body, held either as the enum or as a plain number, and
 * hands a changed one to LocalizationService.
 */
#include "data/localisation/LocalizationServiceCommand.h"

#include "data/localisation/LocalizationService.h"

namespace Zeph {

void LocalizationServiceCommand::Execute(const Engine::Notification& notification) {
    ELanguageName language;
    // A plain number 0 selects Simplified Chinese, just as the enum value would.
    if (const auto* named = notification.BodyAs<ELanguageName>())
        language = *named;
    else if (const auto* number = notification.BodyAs<int32_t>())
        language = static_cast<ELanguageName>(*number);
    else
        return;
    if (language != LocalizationService::Language()) LocalizationService::Instance().ChangeLanguage(language);
}

}  // namespace Zeph
