/*
 * Plain data for starting crash reporting: a platform value, a debug switch that starts off, and
 * text fields that start empty.
 */
#pragma once
// Settings of the crash-reporting start.

#include <cstdint>
#include <string>

namespace Zeph {

enum class CrashReportPlatform : int32_t { Fault = 0 };

struct CrashInitInfo {
    CrashReportPlatform _crashReportPlatform = CrashReportPlatform::Fault;
    bool _debug = false;
    std::string _ver;
    std::string _appId_IOS;
    std::string _appId_Android;
    std::string _channel;
    std::string _user;
};

}  // namespace Zeph
