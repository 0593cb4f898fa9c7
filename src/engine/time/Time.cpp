/*
 * Forwards game code's time calls to the running engine: frame values come from its FrameClock and
 * hold until the next frame or physics step changes them, while RealtimeNow and UtcNow ask the
 * platform on each call.
 */
#include "engine/time/Time.h"

#include "engine/runtime/Runtime.h"
#include "engine/time/SystemClock.h"

namespace Engine::Time {

namespace {
// Looked up on every call, so no reference to a runtime's clock is held here.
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
double RealtimeNow() { return Runtime::Get().GetPlatform().MonotonicNow(); }
uint64_t FrameCount() { return Clock().FrameCount(); }

DateTime UtcNow() { return Runtime::Get().GetPlatform().UtcNow(); }

// Starts from the platform's UTC, so a time chosen by the platform carries over; only the zone
// offset is the machine's.
DateTime LocalNow() { return SystemClock::ToLocal(UtcNow()); }

}  // namespace Engine::Time
