/*
 * Maps a language's number to its Chinese name or to its code by looking it up in one of two fixed
 * tables. Both lookups share one bounds check, and the views they return point at string literals,
 * so they stay valid for the whole run.
 */
#include "data/localisation/ELanguageName.h"

#include <array>

namespace Zeph {

namespace {

template <class E>
std::string_view NameIn(const std::array<std::string_view, kLanguageCount>& names, E value) {
    const auto n = static_cast<int32_t>(value);
    // The test for negative numbers has to come before the cast, which would turn -1 into a huge
    // index.
    return n >= 0 && n < kLanguageCount ? names[static_cast<size_t>(n)] : std::string_view();
}

}  // namespace

std::string_view LanguageNameOf(ELanguageName language) {
    // The position is the enum's number, so the order must follow ELanguageName: index 4 is 韩语. A
    // list that is too short would still compile and leave empty names at its end.
    static constexpr std::array<std::string_view, kLanguageCount> kNames = {"简体中文",
                                                                            "繁体中文",
                                                                            "英语",
                                                                            "日语",
                                                                            "韩语",
                                                                            "法语",
                                                                            "德语",
                                                                            "意大利语",
                                                                            "西班牙语_西班牙",
                                                                            "西班牙语_拉丁美洲",
                                                                            "葡萄牙语",
                                                                            "葡萄牙语_巴西",
                                                                            "俄语"};
    return NameIn(kNames, language);
}

std::string_view LanguageCodeOf(ELanguageCode code) {
    // Same order as ELanguageCode, and so as the names above: number 9 is "Es419" here and
    // 西班牙语_拉丁美洲 there.
    static constexpr std::array<std::string_view, kLanguageCount> kCodes = {
        "ZhCHS", "ZhCHT", "EnUS",  "JaJP", "LoKR", "FrFR", "DeDE",
        "ItIT",  "EsES",  "Es419", "PtPT", "PtBR", "RuRU"};
    return NameIn(kCodes, code);
}

}  // namespace Zeph
