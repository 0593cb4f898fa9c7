#pragma once
// The calls into the crash-reporting service: the engine's crash handler.

#include <stdexcept>
#include <string>

#include "diagnostics/CrashInitInfo.h"

namespace Zeph {

class ZephFaultAgent {
public:
    void init(const CrashInitInfo& settings);
    void setUserId(const std::string& id);
    void reportException(const std::exception& exception, const std::string& description);

    bool DebugMode() const { return debug_; }
    const std::string& AppId() const { return appId_; }

private:
    bool debug_ = false;
    std::string appId_;
};

}  // namespace Zeph
