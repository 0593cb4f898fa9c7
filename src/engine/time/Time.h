#pragma once
// The running engine's clock, for game code. Nothing calls the system clock directly except the
// wall-clock functions here.

#include <cstdint>

#include "engine/core/DateTime.h"

namespace Engine::Time {

double TimeSinceStart();        // scaled; stands still at time scale 0 (fixed time during physics steps)
double UnscaledTime();
float DeltaTime();              // scaled frame time (the fixed step during physics steps)
float UnscaledDeltaTime();
float FixedDeltaTime();
void SetFixedDeltaTime(float step);
float TimeScale();
void SetTimeScale(float scale);  // 0 stops scaled time, scaled waits and physics steps
double RealtimeSinceStartup();  // as of the frame's start
double RealtimeNow();           // at the moment of the call: for timing work inside a frame (headless:
                                // the stepped clock, so such work measures 0)
uint64_t FrameCount();

DateTime LocalNow();
DateTime UtcNow();

}  // namespace Engine::Time
