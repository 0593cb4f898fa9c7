#include "engine/backend/headless/HeadlessPlatform.h"

#include "engine/time/SystemClock.h"

namespace Engine {

FrameTiming HeadlessPlatform::BeginFrame() {
    realtime_ += frameTime_;
    if (wallClock_) wallClock_->ticks += static_cast<int64_t>(static_cast<double>(frameTime_) * DateTime::kTicksPerSecond);
    return FrameTiming{frameTime_, realtime_};
}

DateTime HeadlessPlatform::UtcNow() const { return wallClock_ ? *wallClock_ : SystemClock::UtcNow(); }

double HeadlessPlatform::MonotonicNow() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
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
