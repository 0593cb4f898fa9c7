/*
 * Unpacks downloaded packages on a worker thread and reports the outcome to the update system from
 * the update call, which polls a shared completion flag.
 */
#include "data/bundles/CheckExtrackCompleteTask.h"

#include <exception>

#include "core/startup/ZephConfig.h"
#include "core/util/KSUtils.h"
#include "data/bundles/UpdateStaging.h"
#include "data/bundles/UpdateSystem.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

CheckExtrackCompleteTask::CheckExtrackCompleteTask(UpdateSystem& system, std::vector<std::string> versions)
    : _system(&system) {
    // The persistent data path itself; the packages lie in its "Download" folder.
    std::string root = Kestrel::KSUtils::getDownloadPath("");
    root.pop_back();
    // The job captures its own copy of _extraction and never touches the task, whose members
    // belong to the updating thread.
    Engine::Runtime::Get().GetWorkers().Submit(
        [extraction = _extraction, root = std::move(root), versions = std::move(versions),
         limits = UpdateStaging::Limits{ZephConfig::hotUpdateUnpackLimit}] {
            try {
                if (auto done = UpdateStaging::UnpackAndSwitch(root, versions, limits); !done)
                    extraction->error = done.error();
            } catch (const std::exception& e) {
                extraction->error = std::string("unpacking failed: ") + e.what();
            } catch (...) {
                extraction->error = "unpacking failed";
            }
            // This comes after every outcome, exceptions included, or polling would never end. The
            // release store pairs with the acquire load in update, making the error text written
            // before it visible there.
            extraction->_isExtractCompleted.store(true, std::memory_order_release);
        });
}

bool CheckExtrackCompleteTask::update(float interval) {
    // With an interval of 0.2 the time reaches 0.6 after three calls, so the fourth looks at the
    // flag.
    if (_time > 0.5f) {
        if (_system && _extraction->_isExtractCompleted.load(std::memory_order_acquire)) {
            // The pointer is cleared before the report, so the outcome is delivered once even if
            // update is called again.
            UpdateSystem* system = std::exchange(_system, nullptr);
            if (_extraction->error.empty())
                system->OnExtractComplete();
            else
                system->OnExtractFailed(_extraction->error);
            return false;
        }
        _time = 0;
    }
    _time += interval;
    return true;
}

}  // namespace Zeph
