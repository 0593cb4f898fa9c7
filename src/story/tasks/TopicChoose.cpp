/*
 * Describes a topic choice to the reflection layer, once, for all later calls. The strings are the
 * record's own field names and need not match the members: the back reference task goes by a
 * longer one. Renaming a member should therefore leave its string as it is.
 */
#include "story/tasks/TopicChoose.h"

#include "data/DataEncoding.h"
#include "story/tasks/Task.h"

namespace Zeph {

const Engine::ClassInfo& TopicChoose::StaticClass() {
    static const auto info = Engine::RecordClass<TopicChoose>("Zeph.TopicChoose", std::string(kGameLibrary))
                                 .Field<&TopicChoose::dic>("dic")
                                 .Field<&TopicChoose::chooseType>("chooseType")
                                 .Field<&TopicChoose::offsetX>("offsetX")
                                 .Field<&TopicChoose::offsetY>("offsetY")
                                 .Field<&TopicChoose::NextTaskID>("NextTaskID")
                                 .Field<&TopicChoose::countdownTaskID>("countdownTaskID")
                                 .Field<&TopicChoose::hideIfNotValid>("hideIfNotValid")
                                 .Field<&TopicChoose::task>("<task>k__BackingField")
                                 .Build();
    return *info;
}

}  // namespace Zeph
