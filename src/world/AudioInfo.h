#pragma once
// One sound source under the audio system's management, with the state of its music fade.

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

namespace Zeph {

enum class AudioStatus : int32_t {
    Invalid = 0,
    In = 1,  // fading in
    Normal = 2,
    Out = 3,  // fading out
};

class AudioInfo {
public:
    uint32_t audioId = 0;
    Engine::Ref<Engine::AudioSource> source;
    AudioStatus status = AudioStatus::Invalid;
    // Where a fade-in ends.
    float targetVolume = 0;
    // Before the player's slider is applied.
    float originVolume = 0;
    // Volume per second.
    float rateIn = 0.05f;
    float rateOut = 0.1f;
};

}  // namespace Zeph
