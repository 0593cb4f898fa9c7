/*
 * Turns the system clock into UTC ticks, and UTC ticks into local ones by the machine's zone
 * offset.
 */
#include "engine/time/SystemClock.h"

#include <chrono>
#include <ctime>

namespace Engine::SystemClock {

DateTime UtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // A microsecond is 10 ticks: one second past the epoch adds 10,000,000.
    return DateTime{DateTime::kUnixEpochTicks + us * 10, DateTimeKind::Utc};
}

DateTime ToLocal(DateTime utc) {
    const auto secs = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    localtime_r(&secs, &local);
    // The offset is in seconds east of UTC. It is added to the full ticks, so the fraction of a
    // second that `secs` lacks is kept.
    return DateTime{utc.ticks + static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond, DateTimeKind::Local};
}

}  // namespace Engine::SystemClock
