#pragma once
// Texts in the current language and the fonts of that language; a service created at start-up. Simplified
// Chinese (language 0) is the source language: its texts stand in the table records themselves, while the
// other languages look the records' text keys up in their own tables, the special table before the
// normal one. Text lookups answer views into the loaded tables, which stay for the whole run. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SingletonSceneComponent.h"
#include "core/ZephConfig.h"
#include "data/ELanguageName.h"
#include "data/TableRecords.h"

namespace Zeph {

class LocalizationService final : public Kestrel::SingletonSceneComponent<LocalizationService> {
public:
    void OnCreated() override;

    // "" when the key is in neither table of the language.
    static std::string_view GetText(uint32_t key);
    // "" for key 0.
    static std::string_view GetUIText(uint32_t key);
    // The key's text as a format string: "{0}", "{1}" ... stand for the arguments.
    static std::string GetUIText(uint32_t key, const std::vector<std::string>& args);
    static std::string_view GetDayText(int32_t day);
    // The language's own name in the current language, else its value name.
    static std::string GetLanguageName(ELanguageName language);

    static std::string_view GetDialogText(const DialogTable& row);
    static std::string GetCharacterFullName(const CharacterTable& row);
    static std::string_view GetTextWord(const TextTable& row);
    static std::string_view GetCharacterName(const CharacterTable& row);
    static std::string_view GetCharacterSurname(const CharacterTable& row);
    static std::string_view GetCharacterPronounceName(const CharacterTable& row);
    static std::string_view GetCharacterPronounceSurname(const CharacterTable& row);
    static std::string_view GetMapName(const MapTable& row);
    static std::string_view GetTopicName(const TopicTable& row);
    static std::string_view GetTopicDescribe(const TopicTable& row);
    static std::string_view GetRecordDescribe(const RecordTable& row);
    static std::string_view GetQuestionText(const QuestionTable& row);
    static std::string_view GetCardName(const CardTable& row);
    static std::string_view GetCardDescribe(const CardTable& row);
    static std::string_view GetPlotTreeName(const PlotTreeTable& row);

    // Stores the language, then tells the subscribers of onLanguageChanged; nothing when it is the
    // current language already.
    void ChangeLanguage(ELanguageName language);

    // The language of every text: the one the settings keep.
    static ELanguageName Language();

    // Raised after the language has changed.
    static inline ZephConfig::HandlerChangedEvent onLanguageChanged;

private:
    static void StoreLanguage(ELanguageName language);

    // Kept here until the settings save holds it.
    ELanguageName language_ = ELanguageName::简体中文;
};

}  // namespace Zeph
