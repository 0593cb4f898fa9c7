/*
 * Keeps each added task in two lists: _updateList owns it while it is ticked, and _disableList
 * only observes it so that clearAll can still disable it. A tick collects finished tasks in
 * _removeList and takes them out of _updateList after the loop, so positions do not shift while it
 * runs.
 */
#include "core/tasks/TaskSystem.h"

#include <algorithm>
#include <utility>

namespace Zeph {

namespace {

const Kestrel::KSTask* Raw(const std::shared_ptr<Kestrel::KSTask>& task) {
    return task.get();
}
const Kestrel::KSTask* Raw(const std::weak_ptr<Kestrel::KSTask>& task) {
    // The lock ends with this statement, so the pointer is only good for comparing; an expired
    // entry gives null.
    return task.lock().get();
}

template <class List>
void EraseFirst(List& list, const Kestrel::KSTask* task) {
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& t) { return Raw(t) == task; });
    if (at != list.end()) list.erase(at);
}

}  // namespace

void TaskSystem::addTask(std::shared_ptr<Kestrel::KSTask> task) {
    task->enable();
    // A task that has already finished is enabled and tracked but not ticked again.
    if (task->isUpdating()) _updateList.push_back(task);
    _disableList.push_back(std::move(task));
}

void TaskSystem::removeTask(const std::shared_ptr<Kestrel::KSTask>& task) {
    task->disable();
    EraseFirst(_disableList, task.get());
    // During a tick the slots must keep their places, or the tick would skip the next task and reach
    // one added during it.
    const auto at = std::find(_updateList.begin(), _updateList.end(), task);
    if (at == _updateList.end()) return;
    // An emptied slot is passed over by the null check in update.
    if (ticking_)
        at->reset();
    else
        _updateList.erase(at);
}

void TaskSystem::clearAll() {
    for (const auto& held : _disableList)
        if (const auto task = held.lock()) task->disable();
    _updateList.clear();
    _disableList.clear();
    _removeList.clear();
}

void TaskSystem::update(float deltaTime) {
    const size_t count = _updateList.size();
    ticking_ = true;
    // The count is taken before the loop, so with three tasks a fourth added by the first waits.
    // The size is read again because clearAll may empty the list from inside a task.
    for (size_t i = 0; i < count && i < _updateList.size(); ++i) {
        // Held here: the task may remove itself while it runs.
        const std::shared_ptr<Kestrel::KSTask> task = _updateList[i];
        if (task && !task->doUpdate(deltaTime)) _removeList.push_back(task);
    }
    ticking_ = false;
    for (const auto& done : _removeList) EraseFirst(_updateList, done.get());
    if (!_removeList.empty())
        std::erase_if(_disableList,
                      [](const std::weak_ptr<Kestrel::KSTask>& task) { return task.expired(); });
    _removeList.clear();
    std::erase(_updateList, nullptr);
}

}  // namespace Zeph
