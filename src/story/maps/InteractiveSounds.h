#pragma once
// The sounds of the interactive icons, each played once at full table volume on the effect channel.

#include <cstdint>

#include "world/AudioSystem.h"

namespace Zeph {

inline constexpr uint32_t kIconShownSound = 300;
inline constexpr uint32_t kWalkUpSound = 301;
inline constexpr uint32_t kDeskLampSound = 117;
inline constexpr uint32_t kRadioSound = 131;

inline void PlayInteractiveSound(uint32_t audioId, float duration = 0.0f) {
    AudioSystem::Get().PlayClipByVolumePercent(audioId, 1.0f, false, EAudioType::音效, duration);
}

}  // namespace Zeph
