/*
 * Describes CharacterOperation to the record system, as one flat list that serves all the
 * character kinds. A step of a given kind therefore carries every setting, including those its own
 * method does not read. The description is created on first use and shared by later calls.
 */
#include "story/movies/operations/CharacterOperation.h"

#include "data/DataEncoding.h"

namespace Zeph {

// Two members that the walking kinds write are treated differently here: moveTime is an ordinary
// Field, while moveSpeed is Transient because it is worked out anew from the walk. A member added
// to the class has to be entered here as one or the other, or the record system does not know of
// it.
const Engine::ClassInfo& CharacterOperation::StaticClass() {
    static const auto info =
        Engine::RecordClass<CharacterOperation>("Zeph.CharacterOperation", std::string(kGameLibrary))
            .Base<DefaultOperation>()
            .Field<&CharacterOperation::characterId>("characterId")
            .Field<&CharacterOperation::aimCharacterId>("aimCharacterId")
            .Field<&CharacterOperation::eCharacterOperation>("eCharacterOperation")
            .Field<&CharacterOperation::initPosition>("initPosition")
            .Field<&CharacterOperation::moveVector>("moveVector")
            .Field<&CharacterOperation::characterType>("characterType")
            .Field<&CharacterOperation::aimCharacterType>("aimCharacterType")
            .Field<&CharacterOperation::direction>("direction")
            .Field<&CharacterOperation::motion>("motion")
            .Field<&CharacterOperation::walkType>("walkType")
            .Field<&CharacterOperation::idleType>("idleType")
            .Field<&CharacterOperation::onOff>("onOff")
            .Field<&CharacterOperation::eMoveType>("eMoveType")
            .Field<&CharacterOperation::display>("display")
            .Field<&CharacterOperation::skin>("skin")
            .Field<&CharacterOperation::characterEffect>("characterEffect")
            .Field<&CharacterOperation::moveTime>("moveTime")
            .Field<&CharacterOperation::moveSpeedRate>("moveSpeedRate")
            .Field<&CharacterOperation::scale>("scale")
            .Field<&CharacterOperation::playSpeed>("playSpeed")
            .Field<&CharacterOperation::flipX>("flipX")
            .Field<&CharacterOperation::ignoreX>("ignoreX")
            .Field<&CharacterOperation::ignoreY>("ignoreY")
            .Field<&CharacterOperation::hasSetInitPosition>("hasSetInitPosition")
            .Field<&CharacterOperation::allowMoving>("allowMoving")
            .Field<&CharacterOperation::allowInteractive>("allowInteractive")
            .Field<&CharacterOperation::isRestoreSave>("isRestoreSave")
            .Field<&CharacterOperation::forbiddenAI>("forbiddenAI")
            .Field<&CharacterOperation::forbiddenIdleAfterMoving>("forbiddenIdleAfterMoving")
            .Field<&CharacterOperation::forbiddenResetPos>("forbiddenResetPos")
            .Field<&CharacterOperation::taskId>("taskId")
            .Field<&CharacterOperation::endMovie>("endMovie")
            .Field<&CharacterOperation::sortingLayer>("sortingLayer")
            .Field<&CharacterOperation::autoFace>("autoFace")
            .Field<&CharacterOperation::showPaper>("showPaper")
            .Transient<&CharacterOperation::moveSpeed>("moveSpeed")
            .Build();
    // The static holder lives until the program ends, so callers may keep the reference.
    return *info;
}

}  // namespace Zeph
