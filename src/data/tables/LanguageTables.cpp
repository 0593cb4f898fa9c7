/*
 * Describes the language tables to the reflection layer and finds the description for a language
 * at run time. Each table is one instance of a class template, so its language and kind are fixed
 * at compile time; index sequences turn the enum's numbers into those instances and line them up
 * in arrays. DialogTableOf and TextTableOf read these arrays by language code, with the range
 * check in At. The arrays and the class descriptions are function statics, built on first use and
 * then kept.
 */
#include "data/tables/LanguageTables.h"

#include <array>
#include <utility>

#include "data/tables/IConfigClass.h"

namespace Zeph {

// The description is built on the first call and the same object comes back from then on, which
// matters because LoadConfig tells a table's records by the address of their class. The word
// template before Field is needed since the builder's type depends on L.
template <ELanguageCode L>
const Engine::ClassInfo& DialogTableIn<L>::StaticClass() {
    static const auto info = TableClass<DialogTableIn<L>>("DialogTable_" + std::string(LanguageCodeOf(L)))
                                 .template Field<&DialogTranslation::text>(Stored("text"))
                                 .Build();
    return *info;
}

// The fields belong to the shared base LanguageText, so the instances differ only in their class
// name. TableClass adds id first, then come originId and Content.
template <ELanguageCode L, ETextTableKind K>
const Engine::ClassInfo& LanguageTextTable<L, K>::StaticClass() {
    static const auto info =
        TableClass<LanguageTextTable<L, K>>(std::string(LanguageCodeOf(L)) +
                                            (K == ETextTableKind::Normal ? "_Normal" : "_Special"))
            .template Field<&LanguageText::originId>(Stored("originId"))
            .template Field<&LanguageText::Content>(Stored("Content"))
            .Build();
    return *info;
}

// Every table is declared here, once.
template class DialogTableIn<ELanguageCode::ZhCHT>;
template class DialogTableIn<ELanguageCode::EnUS>;
template class DialogTableIn<ELanguageCode::JaJP>;
template class DialogTableIn<ELanguageCode::LoKR>;
template class DialogTableIn<ELanguageCode::FrFR>;
template class DialogTableIn<ELanguageCode::DeDE>;
template class DialogTableIn<ELanguageCode::ItIT>;
template class DialogTableIn<ELanguageCode::EsES>;
template class DialogTableIn<ELanguageCode::Es419>;
template class DialogTableIn<ELanguageCode::PtPT>;
template class DialogTableIn<ELanguageCode::PtBR>;
template class DialogTableIn<ELanguageCode::RuRU>;
// The text tables start at ZhCHS, unlike the dialogue tables: 13 languages in two kinds make 26
// instances, and the 12 above bring them to 38. The StaticClass bodies stand only in this file, so
// other files link against the instances named here.
template class LanguageTextTable<ELanguageCode::ZhCHS, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::ZhCHT, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::EnUS, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::JaJP, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::LoKR, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::FrFR, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::DeDE, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::ItIT, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::EsES, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::Es419, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::PtPT, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::PtBR, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::RuRU, ETextTableKind::Normal>;
template class LanguageTextTable<ELanguageCode::ZhCHS, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::ZhCHT, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::EnUS, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::JaJP, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::LoKR, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::FrFR, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::DeDE, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::ItIT, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::EsES, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::Es419, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::PtPT, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::PtBR, ETextTableKind::Special>;
template class LanguageTextTable<ELanguageCode::RuRU, ETextTableKind::Special>;

namespace {

template <size_t... I>
std::array<const Engine::ClassInfo*, kLanguageCount> DialogTables(std::index_sequence<I...>) {
    // Simplified Chinese, code 0, has no table of its own.
    return {nullptr, &DialogTableIn<static_cast<ELanguageCode>(I + 1)>::StaticClass()...};
}

template <ETextTableKind K, size_t... I>
std::array<const Engine::ClassInfo*, kLanguageCount> TextTables(std::index_sequence<I...>) {
    // No shift here: Simplified Chinese has text tables, so code and index are the same from 0 to
    // 12.
    return {&LanguageTextTable<static_cast<ELanguageCode>(I), K>::StaticClass()...};
}

const Engine::ClassInfo* At(const std::array<const Engine::ClassInfo*, kLanguageCount>& tables,
                            ELanguageCode code) {
    // As a signed number the code can be tested at both ends: -1 and 13 give null, 0 to 12 index
    // the array.
    const auto n = static_cast<int32_t>(code);
    return n >= 0 && n < kLanguageCount ? tables[static_cast<size_t>(n)] : nullptr;
}

}  // namespace

const Engine::ClassInfo* DialogTableOf(ELanguageCode code) {
    static const auto tables = DialogTables(std::make_index_sequence<kLanguageCount - 1>());
    return At(tables, code);
}

const Engine::ClassInfo* TextTableOf(ELanguageCode code, ETextTableKind kind) {
    // Both arrays are built on the first call, whichever kind is asked for.
    static const auto normal = TextTables<ETextTableKind::Normal>(std::make_index_sequence<kLanguageCount>());
    static const auto special =
        TextTables<ETextTableKind::Special>(std::make_index_sequence<kLanguageCount>());
    return At(kind == ETextTableKind::Normal ? normal : special, code);
}

}  // namespace Zeph
