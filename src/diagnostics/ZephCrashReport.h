#pragma once
// Starts crash reporting once per process and forwards to it afterwards.

#include <memory>
#include <stdexcept>
#include <string>

#include "diagnostics/CrashInitInfo.h"
#include "diagnostics/ZephFaultAgent.h"

namespace Zeph {

class ZephCrashReport {
public:
    // The service's application ids are configuration of the service, empty until a build sets them.
    struct Settings {
        std::string appId_Android;
        std::string appId_IOS;
    };
    inline static Settings settings;

    static void initFault(const CrashInitInfo& info);
    static void setUserId(const std::string& id);
    static void reportException(const std::exception& exception, const std::string& description);
    static const ZephFaultAgent* Agent() { return agent_.get(); }

private:
    inline static std::unique_ptr<ZephFaultAgent> agent_;
};

}  // namespace Zeph
