#include "engine/audio/AudioSource.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

AudioDevice& AudioSource::Device() const { return Runtime::Get().GetPlatform().Audio(); }

VoiceParams AudioSource::Effective() const {
    VoiceParams p = params_;
    if (mute_) p.volume = 0;
    return p;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // A new clip stops the old one, as changing a source's clip does.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    params_.volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    if (voice_) Device().Set(voice_, Effective());
}

void AudioSource::SetPitch(float pitch) {
    params_.pitch = pitch;
    if (voice_) Device().Set(voice_, Effective());
}

void AudioSource::SetLoop(bool loop) {
    params_.loop = loop;
    if (voice_) Device().Set(voice_, Effective());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_) Device().Set(voice_, Effective());
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    Stop();
    voice_ = Device().Play(*clip_, Effective(), 0.0);
}

void AudioSource::Pause() {
    if (voice_) Device().Pause(voice_);
}

void AudioSource::UnPause() {
    if (voice_) Device().Resume(voice_);
}

void AudioSource::Stop() {
    if (!voice_) return;
    Device().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ && Device().IsPlaying(voice_); }

double AudioSource::Time() const { return voice_ ? Device().Position(voice_) : 0.0; }

void AudioSource::SetTime(double seconds) {
    if (voice_) Device().Seek(voice_, seconds);
}

}  // namespace Engine
