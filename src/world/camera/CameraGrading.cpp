/*
 * Picks the scene camera's grading from fixed sets: the save's flag is tested first and settles
 * the matter alone, then the weather decides, with the map refining only 傍晚 and 夜晚.
 */
#include "world/camera/CameraGrading.h"

namespace Zeph {

CameraGrading CameraGrading::For(EMapWeather weather, EGameMap map, bool seductive) {
    if (seductive) return {0.9f, 1.0f, 1.0f, true};
    switch (weather) {
        case EMapWeather::白天:
            return {1.0f, 1.0f, 1.1f};
        case EMapWeather::傍晚:
            if (map == EGameMap::步行街) return {1.1f, 1.0f, 1.05f};
            if (map == EGameMap::广播室) return {1.0f, 0.8f, 1.1f};
            return {1.0f, 1.0f, 1.05f};
        case EMapWeather::夜晚:
            return map == EGameMap::家 ? CameraGrading{1.0f, 1.0f, 1.05f} : CameraGrading{1.0f, 1.0f, 1.1f};
        case EMapWeather::阴天:
            return {1.05f, 1.0f, 1.1f};
    }
    // Reached by a weather value outside the four cases: all factors stay 1, without the tint.
    return {};
}

}  // namespace Zeph
