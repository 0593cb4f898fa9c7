#include "engine/backend/headless/HeadlessPlatform.h"

namespace Engine {

HeadlessPlatform::HeadlessPlatform(float frameTime) : frameTime_(frameTime), wallClock_(DefaultWallClock()) {}

// A fixed instant, so time stamps repeat from run to run.
DateTime HeadlessPlatform::DefaultWallClock() {
    return DateTime::FromFields({2026, 1, 1, 0, 0, 0, 0}, DateTimeKind::Utc);
}

FrameTiming HeadlessPlatform::BeginFrame() {
    ++frame_;
    for (const KeyStep& step : keys_.At(frame_)) {
        if (step.down)
            input_.PressKey(step.key);
        else
            input_.ReleaseKey(step.key);
    }
    realtime_ += frameTime_;
    wallClock_.ticks += static_cast<int64_t>(static_cast<double>(frameTime_) * DateTime::kTicksPerSecond);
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
