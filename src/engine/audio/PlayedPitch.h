#pragma once
// The speed a voice plays its clip at, the same in every backend: a quarter to four times the clip's
// own speed, and the clip's own speed for a pitch that gives no speed at all (not a number, zero or less).

#include <algorithm>
#include <cmath>

namespace Engine {

inline double PlayedPitch(float pitch) {
    if (!std::isfinite(pitch) || pitch <= 0) return 1.0;
    return std::clamp(static_cast<double>(pitch), 0.25, 4.0);
}

}  // namespace Engine
