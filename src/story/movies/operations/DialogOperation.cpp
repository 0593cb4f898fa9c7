/*
 * Describes the dialogue step to the reflection system, so that generic code can reach its members
 * by name. The settings are registered as fields, while the caches are marked transient to keep
 * them out of the stored data. One record serves the portrait, bubble, subtitle, screen text and
 * emote kinds, so a given step uses just part of the fields.
 */
#include "story/movies/operations/DialogOperation.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& DialogOperation::StaticClass() {
    // A local static is initialised once, on the first call, even when threads race for it, and
    // the returned reference stays valid afterwards. The quoted names are separate from the member
    // pointers: renaming a member does not rename what reflection sees. noTextShown is left out of
    // the list, being a result of execution.
    static const auto info =
        Engine::RecordClass<DialogOperation>("Zeph.DialogOperation", std::string(kGameLibrary))
            .Base<DefaultOperation>()
            .Field<&DialogOperation::characterType>("characterType")
            .Field<&DialogOperation::characterId>("characterId")
            .Field<&DialogOperation::eDialogOperation>("eDialogOperation")
            .Field<&DialogOperation::dialogId>("dialogId")
            .Field<&DialogOperation::AdditionalTime>("AdditionalTime")
            .Field<&DialogOperation::eCharacterExpress>("eCharacterExpress")
            .Field<&DialogOperation::onOff>("onOff")
            .Field<&DialogOperation::textOffset>("textOffset")
            .Field<&DialogOperation::textSpace>("textSpace")
            .Field<&DialogOperation::textSize>("textSize")
            .Field<&DialogOperation::textArrange>("textArrange")
            .Field<&DialogOperation::textShowType>("textShowType")
            .Field<&DialogOperation::textCloseType>("textCloseType")
            .Field<&DialogOperation::textCloseTime>("textCloseTime")
            .Field<&DialogOperation::textShowInterval>("textShowInterval")
            .Field<&DialogOperation::textColor>("textColor")
            .Field<&DialogOperation::textEffect>("textEffect")
            .Field<&DialogOperation::textEffectSize>("textEffectSize")
            .Field<&DialogOperation::textEffectColor>("textEffectColor")
            .Field<&DialogOperation::forceAutoPlay>("forceAutoPlay")
            .Field<&DialogOperation::dontClose>("dontClose")
            .Field<&DialogOperation::dialogDay>("dialogDay")
            .Transient<&DialogOperation::textFilter>("textFilter")
            .Transient<&DialogOperation::dialogDic>("dialogDic")
            .Transient<&DialogOperation::dialogTable>("dialogTable")
            .Transient<&DialogOperation::lastDialogId>("lastDialogId")
            .Transient<&DialogOperation::lastTextFilter>("lastTextFilter")
            .Transient<&DialogOperation::lastDialogDay>("lastDialogDay")
            .Transient<&DialogOperation::lastDialogType>("lastDialogType")
            .Build();
    return *info;
}

}  // namespace Zeph
