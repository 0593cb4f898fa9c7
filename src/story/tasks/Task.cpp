/*
 * Describes the members a task shares with its derived classes to the reflection layer, on top of
 * what ClonableObject contributes. The description is built on the first StaticClass call and
 * lives in a function static, so the returned reference stays valid for later callers.
 */
#include "story/tasks/Task.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& Task::StaticClass() {
    // The strings are separate from the C++ names, as isHide_ shows: it is registered under
    // another name and through PrivateField, being private. Renaming a member therefore does not
    // rename its field, and a new member is not described until it gets a line here.
    static const auto info = Engine::RecordClass<Task>("Zeph.Task", std::string(kGameLibrary))
                                 .Base<ClonableObject>()
                                 .Field<&Task::tid>("tid")
                                 .Field<&Task::tname>("tname")
                                 .Field<&Task::pre>("pre")
                                 .Field<&Task::conditionList>("conditionList")
                                 .Field<&Task::evt>("evt")
                                 .Field<&Task::choose>("choose")
                                 .Field<&Task::waittime>("waittime")
                                 .Field<&Task::SpeMovs>("SpeMovs")
                                 .Field<&Task::playMovieByDay>("playMovieByDay")
                                 .Field<&Task::RandomMovs>("RandomMovs")
                                 .Field<&Task::toMapId>("toMapId")
                                 .Field<&Task::nextTid>("nextTid")
                                 .Field<&Task::saveType>("saveType")
                                 .Field<&Task::plotId>("plotId")
                                 .Field<&Task::countOperation>("countOperation")
                                 .Field<&Task::achievement>("achievement")
                                 .Field<&Task::recordIdList>("recordIdList")
                                 .Field<&Task::next>("next")
                                 .Field<&Task::givs>("givs")
                                 .Field<&Task::loop>("loop")
                                 .Field<&Task::group>("group")
                                 .PrivateField<&Task::isHide_>("<IsHide>k__BackingField")
                                 .Field<&Task::countValue>("countValue")
                                 .Build();
    return *info;
}

}  // namespace Zeph
