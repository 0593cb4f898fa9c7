#include "core/startup/ApplicationVer.h"

#include "core/startup/SystemConfig.h"
#include "engine/runtime/ApplicationVersion.h"

namespace Kestrel {

std::string ApplicationVer::ShortStringVersion() {
    return Engine::ApplicationVersion();
}

std::string ApplicationVer::StringVersion() {
    const std::string build = SystemConfig::getConfig("BuildVer");
    return ShortStringVersion() + "." + (build.empty() ? "1" : build);
}

}  // namespace Kestrel
