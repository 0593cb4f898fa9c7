/*
 * Keeps the playback settings of a scene object's sound and mirrors them onto one voice of the
 * platform's audio device. The fields hold the truth: setters store first and push to the voice
 * only while one is held, and Play hands the device the whole set. The voice id ties it together,
 * with 0 meaning nothing to control.
 */
#include "engine/audio/AudioSource.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Engine {

const ClassInfo& AudioSource::StaticClass() {
    static const auto info = ComponentClass<AudioSource>("AudioSource")
                                 .Field<&AudioSource::clip_>("clip")
                                 .Field<&AudioSource::volume_>("volume")
                                 .Field<&AudioSource::pitch_>("pitch")
                                 .Field<&AudioSource::loop_>("loop")
                                 .Field<&AudioSource::mute_>("mute")
                                 .Build();
    return *info;
}

AudioDevice& AudioSource::Device() const { return Runtime::Get().GetPlatform().Audio(); }

// Muting sends volume 0 but leaves volume_ alone, so unmuting brings the old level back while the
// voice keeps running.
VoiceParams AudioSource::Effective() const { return VoiceParams{mute_ ? 0.0f : volume_, pitch_, loop_}; }

void AudioSource::Refresh() {
    if (voice_) Device().Set(voice_, Effective());
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // A new clip stops the old one, as changing a source's clip does.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    Refresh();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Refresh();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    Refresh();
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    // Without this the old id would be overwritten and its voice could no longer be stopped from
    // here.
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

// The id stays set after a clip ends by itself, so the device has to be asked too.
bool AudioSource::IsPlaying() const { return voice_ && Device().IsPlaying(voice_); }

double AudioSource::Time() const { return voice_ ? Device().Position(voice_) : 0.0; }

void AudioSource::SetTime(double seconds) {
    if (voice_) Device().Seek(voice_, seconds);
}

}  // namespace Engine
