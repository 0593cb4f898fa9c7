#include "engine/backend/sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr int kFrequency = 48000;
constexpr int kBufferFrames = 1024;

int MixerVolume(const VoiceParams& p) {
    return static_cast<int>(std::lround(std::clamp(p.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Result<std::unique_ptr<MixerAudio>> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string("no sound: ") + SDL_GetError()};
    // Without the Ogg decoder WAVE clips still play; Ogg ones then fail one by one with a log line.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("Ogg sound cannot be decoded: ") + Mix_GetError());
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Error e{std::string("no sound device: ") + Mix_GetError()};
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return e;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio(frequency, format, channels));
}

MixerAudio::MixerAudio(int frequency, Uint16 format, int channels)
    : frameBytes_(static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels) {
    bytesPerSecond_ = static_cast<double>(frequency) * frameBytes_;
}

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
    if (!Start(voice, startAt)) return 0;
    const VoiceId id = next_++;
    voices_.emplace(id, std::move(voice));
    return id;
}

// Plays the voice from `startAt` on a free channel, once or looping as it asks.
bool MixerAudio::Start(Voice& voice, double startAt) {
    if (voice.channel < 0) voice.channel = FreeChannel();
    if (voice.channel < 0) {
        Log::Warning("Too many sounds at once: one is not played");
        return false;
    }
    const int channel = voice.channel;
    Mix_HaltChannel(channel);
    const uint64_t frames = startAt > 0 ? static_cast<uint64_t>(startAt * bytesPerSecond_ / frameBytes_) : 0;
    const uint64_t offset =
        std::min<uint64_t>(frames * static_cast<uint64_t>(frameBytes_), voice.chunk->alen);
    voice.tail.reset();
    Mix_Chunk* chunk = voice.chunk.get();
    if (offset > 0) {
        voice.tail.reset(
            Mix_QuickLoad_RAW(voice.chunk->abuf + offset, static_cast<Uint32>(voice.chunk->alen - offset)));
        chunk = voice.tail.get();
        if (!chunk) return false;
    }
    voice.startAt = Seconds(offset);
    reserved_[static_cast<size_t>(channel)] = true;
    consumed_[static_cast<size_t>(channel)].store(0);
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
    const bool wasLooping = v->params.loop;
    v->params = params;
    Mix_Volume(v->channel, MixerVolume(params));
    // A loop switched off ends with the round being played.
    if (wasLooping && !params.loop && !v->tail && Mix_Playing(v->channel)) {
        const double left = Length(*v) - Position(id);
        Mix_ExpireChannel(v->channel, std::max(1, static_cast<int>(std::lround(left * 1000.0))));
    }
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
    const double at =
        v->startAt + Seconds(consumed_[static_cast<size_t>(v->channel)].load(std::memory_order_relaxed));
    if (v->params.loop && !v->tail && length > 0) return std::fmod(at, length);
    return std::min(at, length);
}

void MixerAudio::Seek(VoiceId id, double position) {
    if (Voice* v = Find(id)) Start(*v, std::clamp(position, 0.0, Length(*v)));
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
