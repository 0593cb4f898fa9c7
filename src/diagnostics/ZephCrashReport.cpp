/*
 * Holds one static agent, created by the first initFault; later calls to it change nothing, and
 * user ids or exceptions passed before it are dropped.
 */
#include "diagnostics/ZephCrashReport.h"

namespace Zeph {

void ZephCrashReport::initFault(const CrashInitInfo& info) {
    if (agent_) return;
    agent_ = std::make_unique<ZephFaultAgent>();
    agent_->init(info);
}

void ZephCrashReport::setUserId(const std::string& id) {
    if (agent_) agent_->setUserId(id);
}

void ZephCrashReport::reportException(const std::exception& exception, const std::string& description) {
    if (agent_) agent_->reportException(exception, description);
}

}  // namespace Zeph
