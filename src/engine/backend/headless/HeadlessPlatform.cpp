#include "engine/backend/headless/HeadlessPlatform.h"

namespace Engine {

FrameTiming HeadlessPlatform::BeginFrame() {
    realtime_ += frameTime_;
    return FrameTiming{frameTime_, realtime_};
}

// Nothing to open without a desktop; the request is remembered for tests.
bool HeadlessPlatform::OpenUrl(const std::string& url) {
    openedUrls_.push_back(url);
    return false;
}

bool HeadlessPlatform::OpenFolder(const std::string& path) {
    openedUrls_.push_back("file://" + path);
    return false;
}

}  // namespace Engine
