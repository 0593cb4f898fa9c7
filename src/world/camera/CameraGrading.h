#pragma once
// The scene camera's colour grading by time of day, weather and map.

#include "core/Enums.h"

namespace Zeph {

struct CameraGrading {
    float brightness = 1;
    float saturation = 1;
    float contrast = 1;
    // The blue-moon tint over the grading.
    bool blueMoon = false;

    bool operator==(const CameraGrading&) const = default;

    // seductive is the save's camera flag: it overrides the weather and adds the tint.
    static CameraGrading For(EMapWeather weather, EGameMap map, bool seductive);
};

}  // namespace Zeph
