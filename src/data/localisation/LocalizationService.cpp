/*
 * Finds the text and the fonts that fit the language held in the settings save. Text requests turn
 * the language into a table code, look the key up in that language's tables and mostly return
 * views into the rows. Getters that take a table row use the row's own Chinese text for language 0
 * and a text key for the others. Fonts are loaded through the resource manager on first use and
 * kept in two caches, one for fonts and one for templates. Because the language is read again at
 * each call, a change needs no reset here, only the notice to listeners and the loading of the new
 * fonts.
 */
#include "data/localisation/LocalizationService.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "data/bundles/ResourceMgr.h"
#include "data/saves/SaveService.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/LanguageTables.h"
#include "diagnostics/LogOutService.h"
#include "engine/assets/Font.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/localization/LocalizationLabelMono.h"

namespace Zeph {

namespace {

using Kestrel::ConfigDataManager;

// The languages' own names lie at consecutive keys from here, in the order of the enum.
constexpr uint32_t kLanguageNameKey = 151;

int32_t Number(ELanguageName language) {
    return static_cast<int32_t>(language);
}

// Numbers outside the thirteen languages read the Simplified Chinese tables.
ELanguageCode TableCode(ELanguageName language) {
    const int32_t n = Number(language);
    return n >= 0 && n < kLanguageCount ? static_cast<ELanguageCode>(n) : ELanguageCode::ZhCHS;
}

// Gives null when there is no table, no loaded dictionary or no row with the id. The cast is
// unchecked, so the caller must name the row type that belongs to the table.
template <class Row>
const Row* Find(const Engine::ClassInfo* table, uint32_t id) {
    const auto* ids = table ? ConfigDataManager::GetDataDictionary(*table) : nullptr;
    const auto* row = ids ? ids->Find(id) : nullptr;
    return row ? static_cast<const Row*>(row->get()) : nullptr;
}

bool IsChinese(ELanguageName language) {
    return Number(language) == 0 || Number(language) == 1;
}

// The length of the white space, as .NET counts it, that starts `text`; 0 when none does.
size_t SpaceAt(std::string_view text) {
    const auto b = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned char c = b(0);
    // '\t' to '\r' is the unbroken run of tab, line feed, vertical tab, form feed and carriage
    // return.
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    // The UTF-8 forms of U+0085, next line, and U+00A0, no-break space.
    if (c == 0xC2 && (b(1) == 0x85 || b(1) == 0xA0)) return 2;
    if (c == 0xE1 && b(1) == 0x9A && b(2) == 0x80) return 3;  // ogham space mark
    if (c == 0xE2 && b(1) == 0x80 && (b(2) <= 0x8A || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF)) return 3;
    if (c == 0xE2 && b(1) == 0x81 && b(2) == 0x9F) return 3;  // medium mathematical space
    if (c == 0xE3 && b(1) == 0x80 && b(2) == 0x80) return 3;  // ideographic space
    return 0;
}

// Narrows the view at both ends without copying, so the result lives as long as the text it was
// given.
std::string_view Trim(std::string_view text) {
    while (const size_t n = SpaceAt(text)) text.remove_prefix(n);
    // The end is found by trying tails of one, two and three bytes, and a tail counts only if the
    // white space fills it exactly. An ideographic space, E3 80 80, fails as "80" and "80 80" and
    // is removed at three bytes. Each removal starts the search again, so a mixed run of spaces
    // goes one by one.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        // A white-space character is at most three bytes long.
        for (size_t n = 1; n <= 3 && n <= text.size(); ++n)
            if (SpaceAt(text.substr(text.size() - n)) == n) {
                text.remove_suffix(n);
                trimmed = true;
                break;
            }
    }
    return text;
}

// Language 0 takes the text from the row and needs no lookup. The others get what GetText finds,
// which is empty when the key has no row; the Chinese text does not step in.
std::string_view Localized(std::string_view chinese, uint32_t key) {
    return Number(LocalizationService::Language()) == 0 ? chinese : LocalizationService::GetText(key);
}

}  // namespace

void LocalizationService::OnCreated() {
    // The base class finishes its own creation before the flag reports the localization as loaded.
    SingletonSceneComponent::OnCreated();
    ZephConfig::loadedLocalization = true;
}

// The settings save holds the language.
ELanguageName LocalizationService::Language() {
    return SaveService::Language();
}

namespace {
// The special table before the normal one.
const LanguageText* FindText(ELanguageCode code, uint32_t key) {
    // The first row found wins even if its content is empty, so an empty special row hides the
    // normal one.
    for (ETextTableKind kind : {ETextTableKind::Special, ETextTableKind::Normal})
        if (const auto* row = Find<LanguageText>(TextTableOf(code, kind), key)) return row;
    return nullptr;
}
}  // namespace

// An empty result can mean a missing row or a row with empty content. The view points into the
// table's row and must not outlive it.
std::string_view LocalizationService::GetText(uint32_t key) {
    const LanguageText* row = FindText(TableCode(Language()), key);
    return row ? std::string_view(row->Content) : std::string_view();
}

// For places where a gap should be visible: a key without a row comes back as its own number,
// where GetText would give an empty text.
std::string LocalizationService::GetShownText(uint32_t key) {
    const ELanguageCode code = TableCode(Language());
    if (const LanguageText* row = FindText(code, key)) return row->Content;
    // The code fills the upper 32 bits and the key the lower, so each pair has its own number:
    // code 2 and key 5 give 8589934597. A missing text is thus logged once per language and not at
    // every refresh.
    const uint64_t missing = (uint64_t{static_cast<uint32_t>(code)} << 32) | key;
    if (missingTexts.insert(missing).second)
        Engine::Log::Warning("UI text " + std::to_string(key) + " has no row in " +
                             std::string(LanguageCodeOf(code)));
    return std::to_string(key);
}

std::string_view LocalizationService::GetUIText(uint32_t key) {
    // Key 0 stands for "no text" and is answered without a lookup.
    return key == 0 ? std::string_view() : GetText(key);
}

std::string LocalizationService::GetUIText(uint32_t key, const std::vector<std::string>& args) {
    const std::string_view format = GetUIText(key);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // The arguments all go in as strings, so a placeholder that asks for a number, such as "{:d}",
    // throws and ends in the catch below.
    for (const std::string& arg : args) store.push_back(arg);
    try {
        return fmt::vformat(format, store);
    } catch (const fmt::format_error&) {
        // A text that is no valid format (or names a missing argument) is shown as it stands.
        return std::string(format);
    }
}

std::string_view LocalizationService::GetDayText(int32_t day) {
    // Day texts start ten keys up: day 1 reads key 11.
    return GetText(static_cast<uint32_t>(day + 10));
}

std::string LocalizationService::GetLanguageName(ELanguageName language) {
    // English, number 2, reads key 153. If that text is empty the built-in Chinese name is used,
    // and a number without a name is shown as digits.
    const std::string_view text = GetUIText(kLanguageNameKey + static_cast<uint32_t>(Number(language)));
    if (!text.empty()) return std::string(text);
    const std::string_view name = LanguageNameOf(language);
    return name.empty() ? std::to_string(Number(language)) : std::string(name);
}

std::string LocalizationService::GetWindowModeName(EWindowMode mode) {
    // Stays 0 for a mode the switch does not know. GetUIText then gives an empty text and the
    // mode's own name is returned.
    uint32_t key = 0;
    switch (mode) {
        case EWindowMode::全屏模式:
            key = 102;
            break;
        case EWindowMode::窗口模式:
            key = 103;
            break;
        case EWindowMode::无边框窗口模式:
            key = 107;
            break;
    }
    const std::string_view text = GetUIText(key);
    return text.empty() ? NameOf(mode) : std::string(text);
}

uint32_t LocalizationService::GetKeyMapTextOfHandler(EKeyMapFunction function) {
    // 0 means the function has no text for this device; NamedKeys relies on that to leave it out.
    return function == EKeyMapFunction::交互 ? 82 : function == EKeyMapFunction::加速 ? 87 : 0;
}

uint32_t LocalizationService::GetKeyMapTextOfKB(EKeyMapFunction function) {
    return function == EKeyMapFunction::交互 ? 72 : function == EKeyMapFunction::加速 ? 73 : 0;
}

namespace {
// Keeps the order and any repeats but drops functions whose key is 0, so the result can be shorter
// than the input and its positions need not match.
std::vector<uint32_t> NamedKeys(const std::vector<EKeyMapFunction>& functions,
                                uint32_t (*keyOf)(EKeyMapFunction)) {
    std::vector<uint32_t> keys;
    for (EKeyMapFunction function : functions)
        if (const uint32_t key = keyOf(function)) keys.push_back(key);
    return keys;
}
}  // namespace

std::vector<uint32_t> LocalizationService::GetKeyMapTextListOfHandler(
    const std::vector<EKeyMapFunction>& functions) {
    return NamedKeys(functions, &GetKeyMapTextOfHandler);
}

std::vector<uint32_t> LocalizationService::GetKeyMapTextListOfKB(
    const std::vector<EKeyMapFunction>& functions) {
    return NamedKeys(functions, &GetKeyMapTextOfKB);
}

// Unlike the other row getters, this one falls back to the row's Chinese text when the translation
// has no row. A translation that exists is used even if it is empty.
std::string_view LocalizationService::GetDialogText(const DialogTable& row) {
    const int32_t n = Number(Language());
    // Checked before the number is cast to a code and used to pick a table. This path returns the
    // row's text untrimmed.
    if (n < 0 || n >= kLanguageCount) return row.text;
    if (n > 0)
        if (const auto* line = Find<DialogTranslation>(DialogTableOf(static_cast<ELanguageCode>(n)), row.id))
            return Trim(line->text);
    return Trim(row.text);
}

std::string LocalizationService::GetCharacterFullName(const CharacterTable& row) {
    const ELanguageName language = Language();
    // Simplified Chinese joins the row's own two texts and needs no lookup.
    if (Number(language) == 0) return row.displaySurname + row.displayName;
    const std::string_view surname = GetText(row.displaySurnameLK);
    const std::string_view name = GetText(row.displayNameLK);
    std::string full(surname);
    // Neither Chinese variant puts a space between the names. Elsewhere "Li" and "Ming" give "Li
    // Ming", and an empty surname adds no space, so the name does not start with one.
    if (!IsChinese(language) && !surname.empty()) full += ' ';
    return full.append(name);
}

// This getter and those after it, down to GetPlotTreeName, hand Localized a Chinese text and its
// key from the same row. The pair must belong together, or the shown text would change its meaning
// with the language. The view points into the row or into a language table.
std::string_view LocalizationService::GetTextWord(const TextTable& row) {
    return Localized(row.text, row.textLK);
}
std::string_view LocalizationService::GetCharacterName(const CharacterTable& row) {
    return Localized(row.displayName, row.displayNameLK);
}
std::string_view LocalizationService::GetCharacterSurname(const CharacterTable& row) {
    return Localized(row.displaySurname, row.displaySurnameLK);
}
// The pronounced names have texts and keys of their own, apart from the displayed ones.
std::string_view LocalizationService::GetCharacterPronounceName(const CharacterTable& row) {
    return Localized(row.pronounceName, row.pronounceNameLK);
}
std::string_view LocalizationService::GetCharacterPronounceSurname(const CharacterTable& row) {
    return Localized(row.pronounceSurname, row.pronounceSurnameLK);
}
std::string_view LocalizationService::GetMapName(const MapTable& row) {
    return Localized(row.mapName, row.mapNameLK);
}
std::string_view LocalizationService::GetTopicName(const TopicTable& row) {
    return Localized(row.name, row.nameLK);
}
std::string_view LocalizationService::GetTopicDescribe(const TopicTable& row) {
    return Localized(row.describe, row.describeLK);
}
std::string_view LocalizationService::GetRecordDescribe(const RecordTable& row) {
    return Localized(row.describe, row.describeLK);
}
std::string_view LocalizationService::GetQuestionText(const QuestionTable& row) {
    return Localized(row.text, row.textLK);
}
std::string_view LocalizationService::GetCardName(const CardTable& row) {
    return Localized(row.name, row.nameLK);
}
std::string_view LocalizationService::GetCardDescribe(const CardTable& row) {
    return Localized(row.describe, row.describeLK);
}
std::string_view LocalizationService::GetPlotTreeName(const PlotTreeTable& row) {
    return Localized(row.name, row.nameLK);
}

void LocalizationService::SetText(Engine::Transform& transform, uint32_t key, bool bold) {
    // An existing label component is reused, so calling this again for the same object changes its
    // key and does not add a second label. Key and weight are set before the refresh, so it works
    // with the new values.
    auto& mono = transform.GetSceneObject().GetOrAddComponent<LocalizationLabelMono>();
    mono.textKey = key;
    mono.bold = bold;
    mono.RefreshText();
}

void LocalizationService::ChangeLanguage(ELanguageName language) {
    // Choosing the current language again does nothing: no save, no notice and no font loading.
    if (language == Language()) return;
    // Saved before the listeners run, because the text and font getters read the language from the
    // save; in the other order, listeners would fetch the old language's texts. A listener that
    // asks for a font before LoadFont has run loads it itself through the cache.
    SaveService::Language(language);
    if (onLanguageChanged.Count() > 0) onLanguageChanged.Invoke();
    LoadFont();
}

// Numbers 5 to 11, French to Brazilian Portuguese, and any number outside the enum share
// FontName_OTHER. Within a set, position 0 is the dialogue font and position 1 the UI font, as
// GetFont by type reads them.
const LocalizationService::FontSet& LocalizationService::FontSetOf(ELanguageName language) {
    switch (Number(language)) {
        case 0:
            return FontName_CHS;
        case 1:
            return FontName_CHT;
        case 2:
            return FontName_EN;
        case 3:
            return FontName_JA;
        case 4:
            return FontName_KR;
        case 12:
            return FontName_RU;
        default:
            return FontName_OTHER;
    }
}

void LocalizationService::LoadFont() {
    const ELanguageName language = Language();
    const std::string_view name = LanguageNameOf(language);
    LogOutService::Instance().LogInfo(
        "加载" + (name.empty() ? std::to_string(Number(language)) : std::string(name)) + "字体Font",
        Engine::LogType::Log);
    // Called only to fill the cache, so the returned fonts are dropped. One that fails to load
    // does not stop the rest.
    for (std::string_view font : FontSetOf(language)) GetFont(std::string(font));
}

std::shared_ptr<const Engine::Font> LocalizationService::GetFont(const std::string& fileName) {
    if (const auto cached = fontDic.find(fileName); cached != fontDic.end()) return cached->second;
    const auto bundle = ResourceMgr::LoadSync("Localization\\Font\\" + fileName);
    // Returns before anything is cached, so a bundle that failed to load is tried again at the
    // next request.
    if (!bundle) return nullptr;
    // Runs once per cached name, since later requests end at the lookup above.
    bundle->Retain(this);
    // A main object that is no font casts to null. That null is cached too, so the bundle is not
    // loaded again for this name.
    auto font = std::dynamic_pointer_cast<const Engine::Font>(bundle->mainObject());
    fontDic[fileName] = font;
    return font;
}

std::shared_ptr<const Engine::Font> LocalizationService::GetFont(EFontType type) {
    const FontSet& set = FontSetOf(Language());
    switch (type) {
        case EFontType::UI:
            return GetFont(std::string(set[1]));
        case EFontType::Dialog:
            return GetFont(std::string(set[0]));
        default:
            return GetFont(std::string());
    }
}

std::shared_ptr<const Engine::Font> LocalizationService::GetDefaultFont() {
    // Fixed to the Simplified Chinese dialogue font, whatever the current language is.
    return GetFont(std::string(FontName_CHS[0]));
}

std::shared_ptr<const Engine::TemplateAsset> LocalizationService::GetUIFont(const std::string& templateName) {
    return GetUIFont(Language(), templateName);
}

std::shared_ptr<const Engine::TemplateAsset> LocalizationService::GetUIFont(ELanguageName language,
                                                                            const std::string& templateName) {
    const int32_t n = Number(language);
    // Splits the languages as FontSetOf does: 0 to 4 and 12 have a folder of their own, the rest
    // share one. Number 3 gives "JaJP" and number 5 gives "Other".
    const std::string folder = (n >= 0 && n <= 4) || n == 12
                                   ? std::string(LanguageCodeOf(static_cast<ELanguageCode>(n)))
                                   : std::string("Other");
    // Built from the folder and not from the language, so languages that share "Other" also share
    // the cached template.
    const std::string key = folder + templateName;
    if (const auto cached = uiFontDic.find(key); cached != uiFontDic.end()) return cached->second;
    std::shared_ptr<const Engine::TemplateAsset> font;
    if (const auto bundle =
            ResourceMgr::LoadSync("Localization/Font/" + folder + "/" + templateName + ".template")) {
        bundle->Retain(this);
        auto main = std::dynamic_pointer_cast<const Engine::TemplateAsset>(bundle->mainObject());
        // The object must have the template class and also report the template kind; otherwise the
        // result stays null.
        if (main && main->Kind() == Engine::AssetKind::Template) font = std::move(main);
    }
    // Failures are cached here as well, a bundle that did not load included, so a missing template
    // is looked for only once. GetFont by file name differs in this: it tries a failed bundle
    // again.
    uiFontDic[key] = font;
    return font;
}

}  // namespace Zeph
