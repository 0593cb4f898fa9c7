#pragma once
// The machine's wall clock and its local time zone. Only backends read it; game code asks Engine::Time.

#include "engine/core/DateTime.h"

namespace Engine::SystemClock {

DateTime UtcNow();
// The same instant as local time, with the zone offset in force at that instant.
DateTime ToLocal(DateTime utc);

}  // namespace Engine::SystemClock
