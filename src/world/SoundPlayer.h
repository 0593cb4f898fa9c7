#pragma once
// The framework's own sound player, a scene component: one-shot clips from a pool of sources that
// grows when all are busy, and named channels that play one clip at a time, a new request cutting the
// old one. Clips come from the packaged resources under "Sound/" and are cached per path. Nothing plays
// while the framework's sound switch is off. The game itself plays through the audio system. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Kestrel {

// Clips by resource path under "Sound/".
using SoundClipCache = std::unordered_map<std::string, std::shared_ptr<Engine::AudioClip>>;

struct ChnnelInfo {
    Engine::Ref<Engine::AudioSource> _as;
    SoundClipCache _clips;
};

class SoundPlayer final : public Engine::Component {
public:
    static constexpr size_t kMaxCachedClips = 10;

    // The last player created; null when it is gone.
    static SoundPlayer* getInstance() { return _instance.Get(); }

    // False for a null clip or with the sound switch off; otherwise the first idle pooled source plays it
    // once, or a new one when all are busy.
    bool playNoCacheSound(std::shared_ptr<Engine::AudioClip> clip);
    // The same for "Sound/" + path, cached once loaded; first trims the cache (unload).
    bool playNoCacheSound(const std::string& path);
    void playAssetBundleSound(int32_t index);
    void setAssetBundleSound(std::vector<std::shared_ptr<Engine::AudioClip>> clips) {
        _audioClips = std::move(clips);
    }
    // The channel's source stops and plays this clip instead; the channel is made on first use.
    bool playInChannel(const std::string& path, const std::string& channel);
    void unloadChannel(const std::string& channel);
    void unloadAllChnnel();
    // Only past kMaxCachedClips cached clips: drops the idle pooled sources and the one-shot cache.
    void unload();

    void OnCreated() override;
    void OnDestroyed() override;

    inline static Engine::Ref<SoundPlayer> _instance;

    std::shared_ptr<Engine::AudioClip> _clip;
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
    SoundClipCache _soundClips;
    std::unordered_map<std::string, ChnnelInfo> _channelAudioSouces;
    std::vector<std::shared_ptr<Engine::AudioClip>> _audioClips{nullptr};

private:
    int sceneLoadedToken_ = 0;
};

}  // namespace Kestrel
