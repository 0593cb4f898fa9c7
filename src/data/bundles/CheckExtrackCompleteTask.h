#pragma once
// Unpacks the downloaded packages on a worker and tells the update system on the main thread once the
// worker is done, polling about twice a second. The worker catches whatever goes wrong and reports it as
// a failed unpacking; it runs on the engine's I/O workers, which are joined at shutdown.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/tasks/KSTask.h"

namespace Zeph {

class UpdateSystem;

class CheckExtrackCompleteTask : public Kestrel::KSTask {
public:
    CheckExtrackCompleteTask(UpdateSystem& system, std::vector<std::string> versions);
    bool update(float interval) override;

private:
    // Shared with the worker, which may finish after the task is gone.
    struct Extraction {
        std::atomic<bool> _isExtractCompleted{false};
        std::string error;  // written by the worker before the flag
    };

    UpdateSystem* _system;
    std::shared_ptr<Extraction> _extraction = std::make_shared<Extraction>();
    float _time = 0;
};

}  // namespace Zeph
