/*
 * Describes the system step to the reflection layer by pairing each field with the name it is
 * registered under, on top of the DefaultOperation base. EventMgr::SystemEvt switches on
 * eSystemOperation and reads just the fields its case needs.
 */
#include "story/movies/operations/SystemOperation.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& SystemOperation::StaticClass() {
    // Built on the first call and then shared by later ones.
    static const auto info =
        Engine::RecordClass<SystemOperation>("Zeph.SystemOperation", std::string(kGameLibrary))
            .Base<DefaultOperation>()
            .Field<&SystemOperation::eSystemOperation>("eSystemOperation")
            .Field<&SystemOperation::taskModify>("taskModify")
            .Field<&SystemOperation::taskID>("taskID")
            .Field<&SystemOperation::failedTID>("failedTID")
            .Field<&SystemOperation::RefiningId>("RefiningId")
            .Field<&SystemOperation::TopicId>("TopicId")
            .Field<&SystemOperation::RecordId>("RecordId")
            .Field<&SystemOperation::onOff>("onOff")
            .Field<&SystemOperation::moviePath>("moviePath")
            .Field<&SystemOperation::forbiddenRestoreBgm>("forbiddenRestoreBgm")
            .Build();
    return *info;
}

}  // namespace Zeph
