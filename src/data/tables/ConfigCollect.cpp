/*
 * Gathers the class descriptions of the start-up tables into one fixed array, so that a loader can
 * walk them without knowing the table types. The array holds pointers to descriptions, not the
 * tables' records.
 */
#include "data/tables/ConfigCollect.h"

#include "data/tables/LanguageTables.h"
#include "data/tables/TableRecords.h"

namespace Zeph {

// The groups add up to the declared size: 16 plain tables, 12 dialogue translations, 13 normal and
// 13 special text tables make 54. Change the size in the header together with the list: too many
// entries fail to compile, but too few leave null pointers at the end without an error. Simplified
// Chinese has text tables but no dialogue translation entry, hence 12 against 13. The entries come
// from function calls, so another source file's static initialiser must not count on them being
// filled.
const std::array<const Engine::ClassInfo*, 54> ConfigCollect::CONFIG_ARRAY = {
    &AchievementTable::StaticClass(), &AudioTable::StaticClass(),       &CardTable::StaticClass(),
    &CharacterTable::StaticClass(),   &DataFileTable::StaticClass(),    &DialogCheck::StaticClass(),
    &DialogTable::StaticClass(),      &MapTable::StaticClass(),         &PlotTreeTable::StaticClass(),
    &QuestionTable::StaticClass(),    &RecordTable::StaticClass(),      &RefiningTable::StaticClass(),
    &TextTable::StaticClass(),        &TextUITable::StaticClass(),      &TopicTable::StaticClass(),
    &ValueTable::StaticClass(),

    &DialogTable_DeDE::StaticClass(), &DialogTable_EnUS::StaticClass(), &DialogTable_Es419::StaticClass(),
    &DialogTable_EsES::StaticClass(), &DialogTable_FrFR::StaticClass(), &DialogTable_ItIT::StaticClass(),
    &DialogTable_JaJP::StaticClass(), &DialogTable_LoKR::StaticClass(), &DialogTable_PtBR::StaticClass(),
    &DialogTable_PtPT::StaticClass(), &DialogTable_RuRU::StaticClass(), &DialogTable_ZhCHT::StaticClass(),

    &ZhCHS_Normal::StaticClass(),     &ZhCHT_Normal::StaticClass(),     &EnUS_Normal::StaticClass(),
    &JaJP_Normal::StaticClass(),      &FrFR_Normal::StaticClass(),      &DeDE_Normal::StaticClass(),
    &ItIT_Normal::StaticClass(),      &EsES_Normal::StaticClass(),      &Es419_Normal::StaticClass(),
    &PtPT_Normal::StaticClass(),      &PtBR_Normal::StaticClass(),      &RuRU_Normal::StaticClass(),
    &LoKR_Normal::StaticClass(),

    &ZhCHS_Special::StaticClass(),    &ZhCHT_Special::StaticClass(),    &EnUS_Special::StaticClass(),
    &JaJP_Special::StaticClass(),     &FrFR_Special::StaticClass(),     &DeDE_Special::StaticClass(),
    &ItIT_Special::StaticClass(),     &EsES_Special::StaticClass(),     &Es419_Special::StaticClass(),
    &PtPT_Special::StaticClass(),     &PtBR_Special::StaticClass(),     &RuRU_Special::StaticClass(),
    &LoKR_Special::StaticClass(),
};

}  // namespace Zeph
