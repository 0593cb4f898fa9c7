/*
 * Hands the stored data to the stored action and answers false, so one tick finishes the task; an
 * empty action is skipped.
 */
#include "core/tasks/NextFrameTask.h"

#include <utility>

namespace Kestrel {

NextFrameTask::NextFrameTask(Action action, std::vector<std::any> data)
    : _action(std::move(action)), _data(std::move(data)) {}

bool NextFrameTask::update(float /*deltaTime*/) {
    if (_action) _action(_data);
    return false;
}

}  // namespace Kestrel
