#pragma once
// The version of the build as the framework gives it.

#include <cstdint>
#include <string>

namespace Kestrel {

class ApplicationVer {
public:
    ApplicationVer() = delete;

    static inline const std::string _origenalAppVer = "0.0.0.1";

    static constexpr uint64_t UInt64Ver() { return 1; }
    // The application's version as the platform reports it.
    static std::string ShortStringVersion();
    // ShortStringVersion + "." + the framework setting "BuildVer", or + "1" without one.
    static std::string StringVersion();
};

}  // namespace Kestrel
