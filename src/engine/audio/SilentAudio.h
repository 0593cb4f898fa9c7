#pragma once
// Sound output without a device: voices keep their position, advance with the clock and end with
// their clip, so everything that waits for a sound behaves as with real output.

#include <cstddef>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace Engine {

class SilentAudio final : public AudioDevice {
public:
    VoiceId Play(const AudioClip& clip, const VoiceParams& params, double startAt) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Set(VoiceId voice, const VoiceParams& params) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void Seek(VoiceId voice, double position) override;
    void Advance(double seconds) override;
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        double length;
        double position;
        VoiceParams params;
        bool paused = false;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace Engine
