#pragma once
// The game's thirteen languages. The settings save stores a language's number; the code of the same
// number names the language's text tables, its dialogue table and its UI-font folder.

#include <cstdint>
#include <string_view>

namespace Zeph {

enum class ELanguageName : int32_t {
    简体中文 = 0,
    繁体中文 = 1,
    英语 = 2,
    日语 = 3,
    韩语 = 4,
    法语 = 5,
    德语 = 6,
    意大利语 = 7,
    西班牙语_西班牙 = 8,
    西班牙语_拉丁美洲 = 9,
    葡萄牙语 = 10,
    葡萄牙语_巴西 = 11,
    俄语 = 12,
};

enum class ELanguageCode : int32_t {
    ZhCHS = 0,
    ZhCHT = 1,
    EnUS = 2,
    JaJP = 3,
    LoKR = 4,
    FrFR = 5,
    DeDE = 6,
    ItIT = 7,
    EsES = 8,
    Es419 = 9,
    PtPT = 10,
    PtBR = 11,
    RuRU = 12,
};

inline constexpr int32_t kLanguageCount = 13;

// The value names; empty for a number without a name.
std::string_view LanguageNameOf(ELanguageName language);
std::string_view LanguageCodeOf(ELanguageCode code);

}  // namespace Zeph
