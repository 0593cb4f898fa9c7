#pragma once
// The sound output the backends supply: voices playing clips, several at once.

#include <cstdint>

namespace Engine {

class AudioClip;

using VoiceId = uint32_t;  // 0 is no voice

struct VoiceParams {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts the clip at `startAt` seconds into it.
    virtual VoiceId Play(const AudioClip& clip, const VoiceParams& params, double startAt) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Set(VoiceId voice, const VoiceParams& params) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;  // paused voices are not playing
    virtual double Position(VoiceId voice) const = 0;
    virtual void Seek(VoiceId voice, double position) = 0;
    // Moves playback on by real seconds (a device with its own clock ignores it).
    virtual void Advance(double seconds) = 0;
};

}  // namespace Engine
