#pragma once
// A sound source on a scene object: plays its clip through the runtime's sound output.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource final : public Component {
public:
    // Template fields: clip, volume, pitch, loop, mute.
    static const ClassInfo& StaticClass();

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    double Time() const;
    void SetTime(double seconds);

    void OnDisabled() override { Stop(); }

private:
    AudioDevice& Device() const;
    VoiceParams Effective() const;
    void Refresh();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    VoiceId voice_ = 0;
};

}  // namespace Engine
