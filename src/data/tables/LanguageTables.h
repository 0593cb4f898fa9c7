#pragma once
// The records of the 38 language tables. Every language but Simplified Chinese (whose lines stand in
// DialogTable itself) has a dialogue table "DialogTable_" + code; every language has a normal and a
// special text table, code + "_Normal" and code + "_Special", keyed by text key. The tables of one family
// share one shape; each is its own stored class.

#include <cstdint>
#include <string>

#include "data/localisation/ELanguageName.h"
#include "data/tables/IConfig.h"
#include "engine/reflect/Types.h"

namespace Zeph {

// A dialogue line in one language; its id is the DialogTable id of the line.
class DialogTranslation : public IConfig {
public:
    std::string text;
};

template <ELanguageCode L>
class DialogTableIn final : public Engine::RecordOf<DialogTableIn<L>, DialogTranslation> {
public:
    static const Engine::ClassInfo& StaticClass();
};

// A text of one language under its text key.
class LanguageText : public IConfig {
public:
    uint32_t originId = 0;
    std::string Content;
};

enum class ETextTableKind { Normal, Special };

template <ELanguageCode L, ETextTableKind K>
class LanguageTextTable final : public Engine::RecordOf<LanguageTextTable<L, K>, LanguageText> {
public:
    static const Engine::ClassInfo& StaticClass();
};

using DialogTable_ZhCHT = DialogTableIn<ELanguageCode::ZhCHT>;
using DialogTable_EnUS = DialogTableIn<ELanguageCode::EnUS>;
using DialogTable_JaJP = DialogTableIn<ELanguageCode::JaJP>;
using DialogTable_LoKR = DialogTableIn<ELanguageCode::LoKR>;
using DialogTable_FrFR = DialogTableIn<ELanguageCode::FrFR>;
using DialogTable_DeDE = DialogTableIn<ELanguageCode::DeDE>;
using DialogTable_ItIT = DialogTableIn<ELanguageCode::ItIT>;
using DialogTable_EsES = DialogTableIn<ELanguageCode::EsES>;
using DialogTable_Es419 = DialogTableIn<ELanguageCode::Es419>;
using DialogTable_PtPT = DialogTableIn<ELanguageCode::PtPT>;
using DialogTable_PtBR = DialogTableIn<ELanguageCode::PtBR>;
using DialogTable_RuRU = DialogTableIn<ELanguageCode::RuRU>;

template <ELanguageCode L>
using NormalTable = LanguageTextTable<L, ETextTableKind::Normal>;
template <ELanguageCode L>
using SpecialTable = LanguageTextTable<L, ETextTableKind::Special>;

using ZhCHS_Normal = NormalTable<ELanguageCode::ZhCHS>;
using ZhCHT_Normal = NormalTable<ELanguageCode::ZhCHT>;
using EnUS_Normal = NormalTable<ELanguageCode::EnUS>;
using JaJP_Normal = NormalTable<ELanguageCode::JaJP>;
using LoKR_Normal = NormalTable<ELanguageCode::LoKR>;
using FrFR_Normal = NormalTable<ELanguageCode::FrFR>;
using DeDE_Normal = NormalTable<ELanguageCode::DeDE>;
using ItIT_Normal = NormalTable<ELanguageCode::ItIT>;
using EsES_Normal = NormalTable<ELanguageCode::EsES>;
using Es419_Normal = NormalTable<ELanguageCode::Es419>;
using PtPT_Normal = NormalTable<ELanguageCode::PtPT>;
using PtBR_Normal = NormalTable<ELanguageCode::PtBR>;
using RuRU_Normal = NormalTable<ELanguageCode::RuRU>;

using ZhCHS_Special = SpecialTable<ELanguageCode::ZhCHS>;
using ZhCHT_Special = SpecialTable<ELanguageCode::ZhCHT>;
using EnUS_Special = SpecialTable<ELanguageCode::EnUS>;
using JaJP_Special = SpecialTable<ELanguageCode::JaJP>;
using LoKR_Special = SpecialTable<ELanguageCode::LoKR>;
using FrFR_Special = SpecialTable<ELanguageCode::FrFR>;
using DeDE_Special = SpecialTable<ELanguageCode::DeDE>;
using ItIT_Special = SpecialTable<ELanguageCode::ItIT>;
using EsES_Special = SpecialTable<ELanguageCode::EsES>;
using Es419_Special = SpecialTable<ELanguageCode::Es419>;
using PtPT_Special = SpecialTable<ELanguageCode::PtPT>;
using PtBR_Special = SpecialTable<ELanguageCode::PtBR>;
using RuRU_Special = SpecialTable<ELanguageCode::RuRU>;

// The tables of a language by its code: null where the language has none (the Simplified Chinese
// dialogue table) and for numbers outside the thirteen codes.
const Engine::ClassInfo* DialogTableOf(ELanguageCode code);
const Engine::ClassInfo* TextTableOf(ELanguageCode code, ETextTableKind kind);

}  // namespace Zeph
