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
#include <unordered_set>
#include <vector>

#include "core/Enums.h"
#include "core/util/SingletonSceneComponent.h"
#include "core/startup/ZephConfig.h"
#include "data/localisation/ELanguageName.h"
#include "data/tables/TableRecords.h"

namespace Engine {
class Font;
class TemplateAsset;
class Transform;
}  // namespace Engine

namespace Zeph {

enum class EFontType : int32_t {
    None = 0,
    UI = 1,
    Dialog = 2,
};

class LocalizationService final : public Kestrel::SingletonSceneComponent<LocalizationService> {
public:
    // The dialogue font, then the interface font.
    using FontSet = std::array<std::string_view, 2>;
    static constexpr FontSet FontName_CHS = {"Dialog_CHS.ttf", "UI_CHS.ttf"};
    static constexpr FontSet FontName_CHT = {"Font_CHT.ttf", "Font_CHT.ttf"};
    static constexpr FontSet FontName_EN = {"Dialog_Latin.ttf", "UI_Latin.ttf"};
    static constexpr FontSet FontName_JA = {"Dialog_JA.ttf", "UI_Latin.ttf"};
    static constexpr FontSet FontName_KR = {"Font_KR_RU.ttf", "Font_KR_RU.ttf"};
    static constexpr FontSet FontName_RU = {"Font_KR_RU.ttf", "Font_KR_RU.ttf"};
    static constexpr FontSet FontName_OTHER = {"Dialog_Latin.ttf", "UI_Latin.ttf"};

    void OnCreated() override;

    // "" when the key is in neither table of the language.
    static std::string_view GetText(uint32_t key);
    // The text a label shows for the key: a key in neither table of the language shows its number, so
    // the gap is seen on screen, and is logged once per language.
    std::string GetShownText(uint32_t key);
    // "" for key 0.
    static std::string_view GetUIText(uint32_t key);
    // The key's text as a format string: "{0}", "{1}" ... stand for the arguments.
    static std::string GetUIText(uint32_t key, const std::vector<std::string>& args);
    static std::string_view GetDayText(int32_t day);
    // The language's own name in the current language, else its value name.
    static std::string GetLanguageName(ELanguageName language);
    // The mode's name in the current language, else its value name.
    static std::string GetWindowModeName(EWindowMode mode);
    // The text keys naming bound functions on the gamepad and on the keyboard; functions without a
    // name are skipped (0 for a single one).
    static std::vector<uint32_t> GetKeyMapTextListOfHandler(const std::vector<EKeyMapFunction>& functions);
    static std::vector<uint32_t> GetKeyMapTextListOfKB(const std::vector<EKeyMapFunction>& functions);
    static uint32_t GetKeyMapTextOfHandler(EKeyMapFunction function);
    static uint32_t GetKeyMapTextOfKB(EKeyMapFunction function);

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
    // Puts the key and the bold flag on the object's localised label, adding one when missing, and
    // shows the text at once.
    static void SetText(Engine::Transform& transform, uint32_t key, bool bold);
    static std::string_view GetCardName(const CardTable& row);
    static std::string_view GetCardDescribe(const CardTable& row);
    static std::string_view GetPlotTreeName(const PlotTreeTable& row);

    // Stores the language, tells the subscribers of onLanguageChanged, then loads the language's fonts;
    // nothing when it is the current language already.
    void ChangeLanguage(ELanguageName language);
    void LoadFont();
    // Loaded once per file name; null when it cannot be loaded, which is tried again next time.
    std::shared_ptr<const Engine::Font> GetFont(const std::string& fileName);
    // The current set's interface font for UI, its dialogue font for Dialog.
    std::shared_ptr<const Engine::Font> GetFont(EFontType type);
    std::shared_ptr<const Engine::Font> GetDefaultFont();
    // The font template of a UI font in the language's folder; null when missing, which is remembered.
    std::shared_ptr<const Engine::TemplateAsset> GetUIFont(const std::string& templateName);
    std::shared_ptr<const Engine::TemplateAsset> GetUIFont(ELanguageName language,
                                                           const std::string& templateName);

    // The language of every text: the one the settings keep.
    static ELanguageName Language();
    static const FontSet& FontSetOf(ELanguageName language);

    // Raised after the language has changed, before the new fonts load.
    static inline ZephConfig::HandlerChangedEvent onLanguageChanged;

    std::unordered_map<std::string, std::shared_ptr<const Engine::Font>> fontDic;
    std::unordered_map<std::string, std::shared_ptr<const Engine::TemplateAsset>> uiFontDic;
    // Language number and key of every missing text logged so far.
    std::unordered_set<uint64_t> missingTexts;
};

}  // namespace Zeph
