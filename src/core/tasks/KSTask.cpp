/*
 * Runs one tick through the virtual update and clears _isUpdating on a false answer; a later true
 * does not set it again.
 */
#include "core/tasks/KSTask.h"

namespace Kestrel {

bool KSTask::doUpdate(float deltaTime) {
    const bool more = update(deltaTime);
    if (!more) _isUpdating = false;
    return more;
}

}  // namespace Kestrel
