#pragma once
// An ambient sound of a map at one time of day, with the factor on the sound's own volume.

#include "core/Enums.h"
#include "world/EAudioId.h"

namespace Zeph {

class SoundEffect {
public:
    SoundEffect(EMapWeather eMapWeather, EAudioId audioId, float volumePercent)
        : eMapWeather(eMapWeather), audioId(audioId), volumePercent(volumePercent) {}

    EMapWeather eMapWeather;
    EAudioId audioId;
    float volumePercent;
};

}  // namespace Zeph
