#pragma once
// Ticks tasks once per frame, in the order they were added, until each answers false. A registered
// subsystem of the game loop. Main thread only.

#include <memory>
#include <vector>

#include "core/loop/GameSubSystem.h"
#include "core/tasks/KSTask.h"
#include "core/util/SingletonNewFirst.h"

namespace Zeph {

class TaskSystem final : public Kestrel::SingletonNewFirst<TaskSystem>, public Kestrel::GameSubSystem {
public:
    // A task added during a tick is first ticked in the next frame.
    void addTask(std::shared_ptr<Kestrel::KSTask> task);
    // Takes the task out at once, also in the middle of a tick.
    void removeTask(const std::shared_ptr<Kestrel::KSTask>& task);
    void clearAll();

    void update(float deltaTime) override;

private:
    // Ticked tasks; a slot emptied by removeTask during a tick is dropped when the tick ends.
    std::vector<std::shared_ptr<Kestrel::KSTask>> _updateList;
    // Every task added and not removed, finished or not. Held weakly, so a finished task nobody else holds
    // is freed with what it captured instead of staying for the whole run.
    std::vector<std::weak_ptr<Kestrel::KSTask>> _disableList;
    // Tasks that finished during the current tick.
    std::vector<std::shared_ptr<Kestrel::KSTask>> _removeList;
    bool ticking_ = false;
};

}  // namespace Zeph
