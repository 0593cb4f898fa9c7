/*
 * Plays one-shot clips from a pool of audio sources and single clips on named channels, with the
 * sources it adds living on this scene object. A path request goes through CachedClip, which fills
 * either the shared one-shot cache or the channel's own, and then starts a source. A scene load
 * trims the one-shot side through unload and drops all channels.
 */
#include "world/SoundPlayer.h"

#include <algorithm>

#include "core/startup/SystemConfig.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"

namespace Kestrel {

namespace {

// From the cache, else loaded (the asset manager logs what is missing) and cached.
std::shared_ptr<Engine::AudioClip> CachedClip(SoundClipCache& cache, const std::string& path) {
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    auto clip = Engine::Runtime::Get().GetAssets().Load<Engine::AudioClip>("Sound/" + path);
    // A failed load is not cached, so the next request for that path tries again.
    if (clip) cache.emplace(path, clip);
    return clip;
}

void DestroySource(const Engine::Ref<Engine::AudioSource>& source) {
    if (Engine::AudioSource* s = source.Get()) Engine::Runtime::Get().GetWorld().Destroy(*s);
}

}  // namespace

void SoundPlayer::OnCreated() {
    _instance = this;
    if (auto* own = GetSceneObject().GetComponent<Engine::AudioSource>()) _audioSources.emplace_back(own);
    // The callback captures this, so OnDestroyed has to remove it by the token before the player
    // is gone.
    sceneLoadedToken_ = Engine::Runtime::Get().GetScenes().OnSceneLoaded([this](Engine::Scene&) {
        unload();
        unloadAllChnnel();
    });
}

void SoundPlayer::OnDestroyed() {
    Engine::Runtime::Get().GetScenes().RemoveSceneLoaded(sceneLoadedToken_);
}

bool SoundPlayer::playNoCacheSound(std::shared_ptr<Engine::AudioClip> clip) {
    if (!clip || !SystemConfig::soundSwich()) return false;
    _clip = clip;
    // Sources destroyed from outside leave the pool.
    std::erase_if(_audioSources, [](const auto& source) { return !source; });
    auto idle = std::find_if(_audioSources.begin(), _audioSources.end(),
                             [](const auto& source) { return !source->IsPlaying(); });
    Engine::AudioSource* source =
        idle != _audioSources.end()
            ? idle->Get()
            : _audioSources.emplace_back(&GetSceneObject().AddComponent<Engine::AudioSource>()).Get();
    source->SetClip(std::move(clip));
    // A reused source may still be set to loop, for example the object's own one pooled in
    // OnCreated.
    source->SetLoop(false);
    source->Play();
    return true;
}

bool SoundPlayer::playNoCacheSound(const std::string& path) {
    // Trimming comes before the lookup: with 10 cached clips an 11th is still added, and the
    // request after that empties the cache.
    unload();
    return playNoCacheSound(CachedClip(_soundClips, path));
}

void SoundPlayer::playAssetBundleSound(int32_t index) {
    // The list starts as one null clip, so index 0 passes the range check and is then refused as
    // null.
    if (index >= 0 && static_cast<size_t>(index) < _audioClips.size()) playNoCacheSound(_audioClips[index]);
}

bool SoundPlayer::playInChannel(const std::string& path, const std::string& channel) {
    if (!SystemConfig::soundSwich()) return false;
    ChnnelInfo& info = _channelAudioSouces[channel];
    if (!info._as) info._as = &GetSceneObject().AddComponent<Engine::AudioSource>();
    auto clip = CachedClip(info._clips, path);
    // Tested before Stop, so a missing clip leaves the channel's current sound playing.
    if (!clip) return false;
    info._as->Stop();
    info._as->SetClip(std::move(clip));
    info._as->Play();
    return true;
}

void SoundPlayer::unloadChannel(const std::string& channel) {
    const auto it = _channelAudioSouces.find(channel);
    if (it == _channelAudioSouces.end()) return;
    DestroySource(it->second._as);
    _channelAudioSouces.erase(it);
}

void SoundPlayer::unloadAllChnnel() {
    for (const auto& [name, info] : _channelAudioSouces) DestroySource(info._as);
    _channelAudioSouces.clear();
}

void SoundPlayer::unload() {
    if (_soundClips.size() <= kMaxCachedClips) return;
    // The predicate destroys each idle source as it drops it; busy ones stay in the pool.
    std::erase_if(_audioSources, [](const auto& source) {
        if (source && source->IsPlaying()) return false;
        DestroySource(source);
        return true;
    });
    _soundClips.clear();
}

}  // namespace Kestrel
