#pragma once
// Sound through SDL_mixer: each voice plays on a mixer channel of its own with its clip decoded for it
// (Ogg or WAVE). The mixer has no pitch, so a voice at another pitch plays a copy of its clip resampled
// to that speed; its time stays in seconds of the clip. A voice's time is counted from the bytes the
// mixer has taken from it, so it follows the device, not the frame clock.

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Result.h"

namespace Engine {

class MixerAudio final : public AudioDevice {
public:
    static constexpr int kChannels = 64;

    // Starts SDL's audio and opens the device; fails where there is none.
    static Result<std::unique_ptr<MixerAudio>> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    VoiceId Play(const AudioClip& clip, const VoiceParams& params, double startAt) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Set(VoiceId voice, const VoiceParams& params) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void Seek(VoiceId voice, double position) override;
    // Frees the voices that have ended.
    void Advance(double seconds) override;
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct Voice {
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
        // The clip resampled for the pitch, over `pitchedSamples`; none at the clip's own speed.
        std::vector<Sint16> pitchedSamples;
        std::unique_ptr<Mix_Chunk, ChunkFree> pitched;
        double pitch = 1;
        // The part of the played chunk from the start position on, when it did not start at the beginning.
        std::unique_ptr<Mix_Chunk, ChunkFree> tail;
        int channel = -1;
        VoiceParams params;
        double startAt = 0;  // seconds of the clip before the first byte the channel counts
        bool paused = false;
        Mix_Chunk* Played() const { return pitched ? pitched.get() : chunk.get(); }
    };

    MixerAudio(int frequency, int channels);
    static void CountBytes(int channel, void* stream, int length, void* counter);
    int FreeChannel() const;
    bool Start(Voice& voice, double startAt);
    void Repitch(Voice& voice, double pitch) const;
    double Seconds(uint64_t bytes) const { return static_cast<double>(bytes) / bytesPerSecond_; }
    double Length(const Voice& v) const { return Seconds(v.chunk->alen); }
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    int channels_;
    int frameBytes_;
    double bytesPerSecond_;
    std::array<std::atomic<uint64_t>, kChannels> consumed_{};
    std::array<bool, kChannels> reserved_{};
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace Engine
