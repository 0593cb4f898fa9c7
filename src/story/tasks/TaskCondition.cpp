/*
 * Describes TaskCondition to the reflection layer, with its fourteen members under their field
 * names. The description is built once, on the first call, and shared after that.
 */
#include "story/tasks/TaskCondition.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& TaskCondition::StaticClass() {
    // A new member needs a Field line to be part of the description, and the kind that uses it
    // needs a case in Judge, where a kind picks the members it reads.
    static const auto info =
        Engine::RecordClass<TaskCondition>("Zeph.TaskCondition", std::string(kGameLibrary))
            .Field<&TaskCondition::eCountOperation>("eCountOperation")
            .Field<&TaskCondition::eCakeType>("eCakeType")
            .Field<&TaskCondition::eLampState>("eLampState")
            .Field<&TaskCondition::eToiletTime>("eToiletTime")
            .Field<&TaskCondition::eNoteBookDay>("eNoteBookDay")
            .Field<&TaskCondition::eRadioDay>("eRadioDay")
            .Field<&TaskCondition::eBool>("eBool")
            .Field<&TaskCondition::eMeet>("eMeet")
            .Field<&TaskCondition::eOutCome>("eOutCome")
            .Field<&TaskCondition::num>("num")
            .Field<&TaskCondition::countOperator>("countOperator")
            .Field<&TaskCondition::topicId>("topicId")
            .Field<&TaskCondition::recordId>("recordId")
            .Field<&TaskCondition::needAcquired>("needAcquired")
            .Build();
    return *info;
}

}  // namespace Zeph
