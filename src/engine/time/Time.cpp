#include "engine/time/Time.h"

#include <chrono>
#include <ctime>

#include "engine/runtime/Runtime.h"

namespace Engine::Time {

namespace {
FrameClock& Clock() { return Runtime::Get().GetClock(); }
}  // namespace

double TimeSinceStart() { return Clock().Time(); }
double UnscaledTime() { return Clock().UnscaledTime(); }
float DeltaTime() { return Clock().DeltaTime(); }
float UnscaledDeltaTime() { return Clock().UnscaledDeltaTime(); }
float FixedDeltaTime() { return Clock().FixedDeltaTime(); }
void SetFixedDeltaTime(float step) { Clock().SetFixedDeltaTime(step); }
float TimeScale() { return Clock().TimeScale(); }
void SetTimeScale(float scale) { Clock().SetTimeScale(scale); }
double RealtimeSinceStartup() { return Clock().RealtimeSinceStartup(); }
uint64_t FrameCount() { return Clock().FrameCount(); }

DateTime UtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    return DateTime{DateTime::kUnixEpochTicks + us * 10, DateTimeKind::Utc};
}

DateTime LocalNow() {
    const DateTime utc = UtcNow();
    const std::time_t secs = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    localtime_r(&secs, &local);
    return DateTime{utc.ticks + static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond, DateTimeKind::Local};
}

}  // namespace Engine::Time
