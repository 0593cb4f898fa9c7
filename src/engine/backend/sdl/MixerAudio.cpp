#include "engine/backend/sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayedPitch.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr int kFrequency = 48000;
constexpr int kBufferFrames = 1024;

int MixerVolume(const VoiceParams& p) {
    return static_cast<int>(std::lround(std::clamp(p.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The clip's 16-bit frames resampled by linear interpolation so that they play `pitch` times as fast;
// empty where the copy would not fit a mixer chunk.
std::vector<Sint16> Resampled(const Mix_Chunk& clip, int channels, double pitch) {
    const auto width = static_cast<size_t>(channels);
    const size_t frames = clip.alen / (width * sizeof(Sint16));
    if (frames == 0) return {};
    const auto count = static_cast<size_t>(std::ceil(static_cast<double>(frames) / pitch));
    if (count * width * sizeof(Sint16) > std::numeric_limits<Uint32>::max()) return {};
    auto sample = [&](size_t frame, size_t c) {
        Sint16 s;
        std::memcpy(&s, clip.abuf + (frame * width + c) * sizeof(Sint16), sizeof s);
        return static_cast<double>(s);
    };
    std::vector<Sint16> out(count * width);
    for (size_t j = 0; j < count; ++j) {
        const double at = static_cast<double>(j) * pitch;
        const size_t i = std::min(static_cast<size_t>(at), frames - 1);
        const size_t next = std::min(i + 1, frames - 1);
        const double f = at - static_cast<double>(i);
        for (size_t c = 0; c < width; ++c)
            out[j * width + c] = static_cast<Sint16>(std::lround(sample(i, c) * (1 - f) + sample(next, c) * f));
    }
    return out;
}

}  // namespace

Result<std::unique_ptr<MixerAudio>> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string("no sound: ") + SDL_GetError()};
    // Without the Ogg decoder WAVE clips still play; Ogg ones then fail one by one with a log line.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("Ogg sound cannot be decoded: ") + Mix_GetError());
    // The sample format is held, since pitched copies are made of 16-bit samples; the rate and the
    // channel count follow the device.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Error e{std::string("no sound device: ") + Mix_GetError()};
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return e;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio(frequency, channels));
}

MixerAudio::MixerAudio(int frequency, int channels)
    : channels_(channels),
      frameBytes_(static_cast<int>(sizeof(Sint16)) * channels),
      bytesPerSecond_(static_cast<double>(frequency) * frameBytes_) {}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    voices_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On the mixer's thread, with the bytes of the channel mixed this time.
void MixerAudio::CountBytes(int, void*, int length, void* counter) {
    static_cast<std::atomic<uint64_t>*>(counter)->fetch_add(static_cast<uint64_t>(length),
                                                            std::memory_order_relaxed);
}

int MixerAudio::FreeChannel() const {
    for (int c = 0; c < kChannels; ++c)
        if (!reserved_[static_cast<size_t>(c)]) return c;
    return -1;
}

MixerAudio::Voice* MixerAudio::Find(VoiceId id) {
    const auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

const MixerAudio::Voice* MixerAudio::Find(VoiceId id) const {
    const auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

VoiceId MixerAudio::Play(const AudioClip& clip, const VoiceParams& params, double startAt) {
    const auto& bytes = clip.Bytes();
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return 0;
    Voice voice;
    voice.chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!voice.chunk) {
        Log::Error("The sound " + clip.Path() + " cannot be decoded: " + Mix_GetError());
        return 0;
    }
    voice.params = params;
    Repitch(voice, PlayedPitch(params.pitch));
    if (!Start(voice, startAt)) return 0;
    const VoiceId id = next_++;
    voices_.emplace(id, std::move(voice));
    return id;
}

// Makes the copy the voice plays at `pitch`; its channel is not playing it.
void MixerAudio::Repitch(Voice& voice, double pitch) const {
    voice.tail.reset();
    voice.pitched.reset();
    voice.pitchedSamples.clear();
    voice.pitch = 1;
    if (pitch == 1) return;
    std::vector<Sint16> samples = Resampled(*voice.chunk, channels_, pitch);
    // Without a copy the voice plays at its clip's own speed.
    if (samples.empty()) return;
    Mix_Chunk* copy = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                        static_cast<Uint32>(samples.size() * sizeof(Sint16)));
    if (!copy) return;
    voice.pitchedSamples = std::move(samples);
    voice.pitched.reset(copy);
    voice.pitch = pitch;
}

// Plays the voice from `startAt` seconds of its clip on a free channel, once or looping as it asks.
bool MixerAudio::Start(Voice& voice, double startAt) {
    if (voice.channel < 0) voice.channel = FreeChannel();
    if (voice.channel < 0) {
        Log::Warning("Too many sounds at once: one is not played");
        return false;
    }
    const int channel = voice.channel;
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = voice.Played();
    const Uint32 size = chunk->alen;
    const double from = std::clamp(startAt, 0.0, Length(voice));
    const uint64_t frames = from > 0 ? static_cast<uint64_t>(from / voice.pitch * bytesPerSecond_ / frameBytes_) : 0;
    uint64_t offset = std::min<uint64_t>(frames * static_cast<uint64_t>(frameBytes_), size);
    // The end of a loop is its beginning.
    if (offset == size && voice.params.loop) offset = 0;
    voice.tail.reset();
    if (offset > 0 && offset < size) {
        voice.tail.reset(Mix_QuickLoad_RAW(chunk->abuf + offset, static_cast<Uint32>(size - offset)));
        chunk = voice.tail.get();
        if (!chunk) return false;
    }
    voice.startAt = Seconds(offset) * voice.pitch;
    reserved_[static_cast<size_t>(channel)] = true;
    consumed_[static_cast<size_t>(channel)].store(0);
    // A voice started at its end has nothing left to play: Advance frees it.
    if (offset == size) return true;
    Mix_RegisterEffect(channel, &MixerAudio::CountBytes, nullptr, &consumed_[static_cast<size_t>(channel)]);
    Mix_Volume(channel, MixerVolume(voice.params));
    // A loop started part way plays to the end first; Advance then loops the whole clip.
    const int loops = voice.params.loop && !voice.tail ? -1 : 0;
    if (Mix_PlayChannel(channel, chunk, loops) < 0) {
        Log::Warning(std::string("A sound cannot be played: ") + Mix_GetError());
        reserved_[static_cast<size_t>(channel)] = false;
        return false;
    }
    if (voice.paused) Mix_Pause(channel);
    return true;
}

void MixerAudio::Stop(VoiceId id) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Mix_HaltChannel(it->second.channel);
    reserved_[static_cast<size_t>(it->second.channel)] = false;
    voices_.erase(it);
}

void MixerAudio::Pause(VoiceId id) {
    if (Voice* v = Find(id)) {
        v->paused = true;
        Mix_Pause(v->channel);
    }
}

void MixerAudio::Resume(VoiceId id) {
    if (Voice* v = Find(id)) {
        v->paused = false;
        Mix_Resume(v->channel);
    }
}

void MixerAudio::Set(VoiceId id, const VoiceParams& params) {
    Voice* v = Find(id);
    if (!v) return;
    const double at = Position(id);
    // A loop started part way is between its rounds while its channel is idle.
    const bool going = Mix_Playing(v->channel) != 0 || (v->params.loop && v->tail);
    const bool repitch = PlayedPitch(params.pitch) != PlayedPitch(v->params.pitch);
    const bool relooped = params.loop != v->params.loop;
    v->params = params;
    Mix_Volume(v->channel, MixerVolume(params));
    if (!going || (!repitch && !relooped)) return;
    // A new speed or loop goes on from the same place in the clip; so a loop switched off ends with
    // the round being played.
    Mix_HaltChannel(v->channel);
    if (repitch) Repitch(*v, PlayedPitch(params.pitch));
    Start(*v, at);
}

bool MixerAudio::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v || v->paused) return false;
    // A loop started part way is between its first round and the next until Advance restarts it.
    return Mix_Playing(v->channel) != 0 || (v->params.loop && v->tail);
}

double MixerAudio::Position(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return 0;
    const double length = Length(*v);
    const double played = Seconds(consumed_[static_cast<size_t>(v->channel)].load(std::memory_order_relaxed));
    // A loop comes round with its played copy, which can be a frame longer or shorter than the clip.
    const double round = Seconds(v->Played()->alen);
    if (v->params.loop && !v->tail && round > 0) return std::min(std::fmod(played, round) * v->pitch, length);
    return std::min(v->startAt + played * v->pitch, length);
}

void MixerAudio::Seek(VoiceId id, double position) {
    if (Voice* v = Find(id)) Start(*v, position);
}

void MixerAudio::Advance(double) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.paused || Mix_Playing(v.channel)) {
            ++it;
            continue;
        }
        if (v.params.loop && v.tail && Start(v, 0)) {
            ++it;
            continue;
        }
        reserved_[static_cast<size_t>(v.channel)] = false;
        it = voices_.erase(it);
    }
}

}  // namespace Engine
