/*
 * Simulates playback by keeping a position per voice in a map and moving it only in Advance, which
 * also removes voices that have ended. Calls with an id that is no longer in the map do nothing or
 * answer false or 0, so callers may keep old ids.
 */
#include "engine/audio/SilentAudio.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayedPitch.h"

namespace Engine {

VoiceId SilentAudio::Play(const AudioClip& clip, const VoiceParams& params, double startAt) {
    const VoiceId id = next_++;
    voices_[id] = Voice{clip.Length(), startAt < 0 ? 0 : startAt, params};
    return id;
}

void SilentAudio::Pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudio::Resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentAudio::Set(VoiceId voice, const VoiceParams& params) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

bool SilentAudio::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.paused;
}

double SilentAudio::Position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0 : it->second.position;
}

void SilentAudio::Seek(VoiceId voice, double position) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.position = position < 0 ? 0 : position;
}

void SilentAudio::Advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.position += seconds * PlayedPitch(v.params.pitch);
        if (v.position >= v.length) {
            // A looping clip of length 0 ends as well, since fmod by zero gives no number.
            if (v.params.loop && v.length > 0) {
                // Keeps the overshoot: a 2 s clip moved to 2.4 s goes on at 0.4 s.
                v.position = std::fmod(v.position, v.length);
            } else {
                // erase already yields the next voice, so the increment below is skipped.
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

}  // namespace Engine
