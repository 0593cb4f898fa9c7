/*
 * Plays clips by audio id or clip name and fades music from one piece to the next. The play calls
 * turn a table row into a clip name and a volume; PlayClip or PlayBgm then loads the clip, builds
 * a source and records it in an AudioInfo. A call only sets status, target and rates, and update
 * moves the music's volume frame by frame. UpdateBgm runs a switch through StopAllBgm, then
 * PlayBgm or a known entry, then PlayCurrentBgm, with currentBgm shared by all of them and by the
 * delayed StartCurrentBgm.
 */
#include "world/AudioSystem.h"

#include <utility>

#include "core/loop/ZephMain.h"
#include "core/tasks/TimerService.h"
#include "data/bundles/ResourceMgr.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "world/EAudioId.h"

namespace Zeph {

namespace {

// A clip with the bundle it came from, because CreateSource ties that bundle to the new object.
// LoadClip leaves both null on failure, so testing clip covers bundle too.
struct LoadedClip {
    std::shared_ptr<AssetBundleInfo> bundle;
    std::shared_ptr<Engine::AudioClip> clip;
};

// The bundle system names only the bundle's hashed file when it has none, so the path is logged here.
LoadedClip LoadClip(const std::string& path) {
    auto bundle = ResourceMgr::LoadSync(path);
    auto clip = bundle ? std::dynamic_pointer_cast<Engine::AudioClip>(bundle->mainObject()) : nullptr;
    if (!clip) {
        LogOutService::Instance().LogInfo("音频加载失败：" + path, Engine::LogType::Warning);
        return {};
    }
    return {std::move(bundle), std::move(clip)};
}

// A new object at the parent's origin with a source that is not playing yet; the object keeps the
// clip's bundle loaded while it lives.
Engine::AudioSource& CreateSource(const std::string& name, Engine::Transform* parent,
                                  const LoadedClip& loaded, float volume, bool loop) {
    Engine::SceneObject& object = Engine::Runtime::Get().GetWorld().CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    loaded.bundle->Retain(&object);
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetClip(loaded.clip);
    source.SetVolume(volume);
    source.SetLoop(loop);
    return source;
}

Engine::Transform* AudioRoot() {
    return ZephMain::audioParent.Get();
}

// The root's "bgm" child, made when the scene lacks it so that music, like the root, outlives scene
// changes.
Engine::Transform* MusicParent() {
    Engine::Transform* root = AudioRoot();
    if (!root) return nullptr;
    if (Engine::Transform* bgm = root->Find("bgm")) return bgm;
    return &Engine::Runtime::Get().GetWorld().CreateObject("bgm", root).GetTransform();
}

// Prefix "Bgm", name "rain" and type "ogg" give "Bgm\rain.ogg". The result is the path below
// AudioPath and also the key in bgmDic, so a caller of PlayClip must use this form to reach a
// known piece.
std::string ClipNameOf(const AudioTable& row) {
    return row.pathPrefix + "\\" + row.name + "." + row.fileType;
}

std::string MusicObjectName(const std::string& clipName, uint32_t audioId) {
    return clipName + "【" + std::to_string(audioId) + "】";
}

const SystemSave& Sliders() {
    return SaveService::SystemSave();
}

void LogDebug(const std::string& text) {
    LogOutService::Instance().LogDebug(text);
}

void DestroySources(std::vector<AudioInfo>& list) {
    for (const AudioInfo& info : list)
        if (Engine::AudioSource* source = info.source.Get())
            Engine::Runtime::Get().GetWorld().Destroy(source->GetSceneObject());
    list.clear();
}

}  // namespace

// Moves a fading piece by rate times frame time: at volume 0.30, rateIn 0.2 and a frame of 0.05 s
// the next volume is 0.31. In ends in Normal and Out ends in Invalid. Normal is left alone, which
// holds a piece still while its delayed start is pending.
void AudioSystem::update(float deltaTime) {
    bgmDic.ForEach([deltaTime](const std::string&, const std::shared_ptr<AudioInfo>& info) {
        Engine::AudioSource* source = info->source.Get();
        if (!source) return;
        switch (info->status) {
            case AudioStatus::In: {
                const float volume = source->Volume() + info->rateIn * deltaTime;
                // A fade time of 0 makes the rate infinite, and a frame of paused game time then makes the
                // step not a number: both land on the target.
                if (!(volume < info->targetVolume)) {
                    source->SetVolume(info->targetVolume);
                    info->status = AudioStatus::Normal;
                } else {
                    source->SetVolume(volume);
                }
                break;
            }
            case AudioStatus::Out: {
                const float volume = source->Volume() - info->rateOut * deltaTime;
                if (volume > 0) {
                    source->SetVolume(volume);
                } else {
                    source->SetVolume(0);
                    info->status = AudioStatus::Invalid;
                    source->Stop();
                }
                break;
            }
            case AudioStatus::Invalid:
                source->Stop();
                break;
            case AudioStatus::Normal:
                break;
        }
    });
}

void AudioSystem::PlayEffect(uint32_t audioId) {
    if (haveInstance()) Get().PlayClipByVolumePercent(audioId, 1, false, EAudioType::音效, 0);
}

Engine::AudioSource* AudioSystem::PlayClipByVolumePercent(uint32_t audioId, float volumePercent, bool loop,
                                                          EAudioType audioType, float duration) {
    // Focus running down a list would otherwise click every frame.
    if (audioId == kOptionSwitchId) {
        // Real time runs on while game time is paused, so the limit holds there too. A dropped
        // request leaves the stamp alone: of requests at 5.00, 5.06 and 5.12 s, the second is
        // dropped and the third plays.
        const double now = Engine::Time::RealtimeSinceStartup();
        if (now - chooseAudioPlayTime < kOptionSwitchInterval) return nullptr;
        chooseAudioPlayTime = now;
    }
    const auto row = TableService::GetAudioTable(audioId);
    if (!row) return nullptr;
    return PlayClip(audioId, ClipNameOf(*row), row->defaultVolume * volumePercent, loop, audioType, duration);
}

Engine::AudioSource* AudioSystem::PlayClipByVolumeOffset(uint32_t audioId, float volumeOffset, bool loop,
                                                         EAudioType audioType, float duration) {
    const auto row = TableService::GetAudioTable(audioId);
    if (!row) return nullptr;
    return PlayClip(audioId, ClipNameOf(*row), row->defaultVolume + volumeOffset, loop, audioType, duration);
}

// Music is looked up in bgmDic and reuses its source, while the other types get a new source on
// each call, so an effect can overlap itself. Music started here is not made currentBgm, which
// PauseBgm, ResumeBgm and UpdateBgmVolum work on.
Engine::AudioSource* AudioSystem::PlayClip(uint32_t audioId, const std::string& clipName, float volume,
                                           bool loop, EAudioType audioType, float duration) {
    if (audioType == EAudioType::配音 && !SaveService::IsChinese()) return nullptr;
    LogDebug("加载音频：" + clipName);
    const bool music = audioType == EAudioType::背景音;
    std::shared_ptr<AudioInfo>* known = music ? bgmDic.Find(clipName) : nullptr;
    Engine::AudioSource* source = known ? (*known)->source.Get() : nullptr;
    // Reached for a new piece, for a sound that is not music, and for a known piece whose object
    // has gone; that last one keeps its record and gets a fresh source.
    if (!source) {
        const LoadedClip loaded = LoadClip(AudioPath + clipName);
        if (!loaded.clip) return nullptr;
        source = music
                     ? &CreateSource(MusicObjectName(clipName, audioId), MusicParent(), loaded, volume, loop)
                     : &CreateSource(clipName, AudioRoot(), loaded, volume, loop);
    }
    Engine::SceneObject& object = source->GetSceneObject();
    switch (audioType) {
        case EAudioType::背景音: {
            source->SetVolume(0);
            if (!known) {
                // The new record keeps the default rateIn of 0.05, so a target of 0.4 takes 8 s to
                // reach.
                known = &bgmDic[clipName];
                *known = std::make_shared<AudioInfo>();
                (*known)->audioId = audioId;
            }
            AudioInfo& info = **known;
            info.source = source;
            info.status = AudioStatus::In;
            info.targetVolume = Sliders().volumeBgm * volume;
            info.originVolume = volume;
            break;
        }
        case EAudioType::音效:
        case EAudioType::场景音: {
            const bool effect = audioType == EAudioType::音效;
            source->SetVolume((effect ? Sliders().volumeEffect : Sliders().volumeBgm) * volume);
            // A positive duration overrides the loop argument, since a shorter clip would
            // otherwise end early: a 2 s clip with duration 5 plays two and a half times.
            if (duration > 0) {
                source->SetLoop(true);
                TimerService::Instance().DestroyGo(object, duration);
            } else if (duration == 0) {
                // One clip length is the lifetime even when loop is true. A negative duration
                // takes neither branch, so no timed end is set for the source.
                TimerService::Instance().DestroyGo(object, static_cast<float>(source->Clip()->Length()));
            }
            (effect ? systemEffectList : mapEffectList)
                .push_back(AudioInfo{.audioId = audioId, .source = source, .originVolume = volume});
            break;
        }
        case EAudioType::配音:
            source->SetVolume(Sliders().volumeDialog * volume);
            object.GetWorld().Destroy(object, static_cast<float>(source->Clip()->Length()));
            dialogList.push_back(AudioInfo{.audioId = audioId, .source = source, .originVolume = volume});
            break;
        case EAudioType::None:
            break;
    }
    source->Play();
    LogDebug("播放音频：" + clipName);
    return source;
}

std::optional<std::string> AudioSystem::GetClipName(uint32_t audioId) const {
    const auto row = TableService::GetAudioTable(audioId);
    if (!row) return std::nullopt;
    return ClipNameOf(*row);
}

float AudioSystem::GetDefaultVolumn(uint32_t audioId) const {
    const auto row = TableService::GetAudioTable(audioId);
    return row ? row->defaultVolume : -1.0f;
}

float AudioSystem::GetClipTime(const std::string& clipName) const {
    const LoadedClip loaded = LoadClip(AudioPath + clipName);
    return loaded.clip ? static_cast<float>(loaded.clip->Length()) : -1.0f;
}

// The piece that is already current gets a new target and fades on from its present volume.
// Otherwise the known pieces are set to fade out, and the wanted one is restarted from bgmDic or
// built by PlayBgm.
void AudioSystem::UpdateBgm(uint32_t bgmId, float volumeOffset, float timeRateIn) {
    const std::string name = NameOf(static_cast<EAudioId>(bgmId));
    LogDebug("加载bgm：" + name);
    const float originVolume = GetDefaultVolumn(bgmId) + volumeOffset;
    if (currentBgm && currentBgm->audioId == bgmId) {
        currentBgm->status = AudioStatus::In;
        currentBgm->targetVolume = originVolume * Sliders().volumeBgm;
        currentBgm->originVolume = originVolume;
        // The rate covers the whole way from 0: target 0.4 over 2 s gives 0.2 per second, so a
        // piece already at 0.3 arrives after 0.5 s.
        currentBgm->rateIn = currentBgm->targetVolume / timeRateIn;
        LogDebug("bgm【" + name + "】正在播放，重新淡入");
        return;
    }
    const bool musicWasPlaying = !bgmDic.Empty();
    // This also marks the wanted piece Out and clears currentBgm, so it has to run before the
    // lookup below sets both again.
    if (musicWasPlaying) StopAllBgm();
    if (auto known = GetBgm(bgmId)) {
        // Back to Normal, so that it is not faded out with the others.
        currentBgm = std::move(known);
        currentBgm->status = AudioStatus::Normal;
        PlayCurrentBgm(musicWasPlaying, timeRateIn);
        LogDebug("bgm【" + name + "】已存在，重新播放");
        return;
    }
    PlayBgm(bgmId, originVolume, timeRateIn, musicWasPlaying);
}

// Only marks the pieces; update lowers them and stops each source at 0. With currentBgm cleared, a
// pending StartCurrentBgm finds nothing to start unless another piece becomes current first.
void AudioSystem::StopAllBgm() {
    bgmDic.ForEach(
        [](const std::string&, const std::shared_ptr<AudioInfo>& info) { info->status = AudioStatus::Out; });
    currentBgm.reset();
    LogDebug("停止所有bgm");
}

void AudioSystem::ClearAllBgm() {
    bgmDic.ForEach([](const std::string&, const std::shared_ptr<AudioInfo>& info) {
        if (Engine::AudioSource* source = info->source.Get())
            Engine::Runtime::Get().GetWorld().Destroy(source->GetSceneObject());
    });
    bgmDic.Clear();
    currentBgm.reset();
    LogDebug("清除所有bgm");
}

void AudioSystem::PauseBgm() {
    if (!currentBgm) return;
    if (Engine::AudioSource* source = currentBgm->source.Get()) source->Pause();
    LogDebug("暂停bgm");
}

void AudioSystem::ResumeBgm() {
    if (!currentBgm) return;
    if (Engine::AudioSource* source = currentBgm->source.Get()) source->UnPause();
    LogDebug("恢复bgm");
}

std::shared_ptr<AudioInfo> AudioSystem::GetBgm(uint32_t bgmId) const {
    std::shared_ptr<AudioInfo> found;
    bgmDic.ForEach([&](const std::string&, const std::shared_ptr<AudioInfo>& info) {
        if (!found && info->audioId == bgmId) found = info;
    });
    return found;
}

// Builds a looping source at volume 0, records it and makes it current. A missing audio root,
// table row or clip ends the call with currentBgm unchanged, which after StopAllBgm means none.
void AudioSystem::PlayBgm(uint32_t audioId, float originVolume, float timeRateIn, bool delayPlay) {
    if (!AudioRoot()) return;
    const std::optional<std::string> clipName = GetClipName(audioId);
    if (!clipName) return;
    const LoadedClip loaded = LoadClip(AudioPath + *clipName);
    if (!loaded.clip) return;
    Engine::AudioSource& source =
        CreateSource(MusicObjectName(*clipName, audioId), MusicParent(), loaded, 0, true);
    LogOutService::Instance().LogInfo("播放Bgm：" + *clipName, Engine::LogType::Log);
    auto info = std::make_shared<AudioInfo>();
    info->audioId = audioId;
    info->source = &source;
    info->targetVolume = Sliders().volumeBgm * originVolume;
    info->originVolume = originVolume;
    // Normal keeps update from raising the volume before the source plays; PlayCurrentBgm or
    // StartCurrentBgm turns it to In.
    info->status = AudioStatus::Normal;
    info->rateIn = info->targetVolume / timeRateIn;
    // With target 0.4 and timeRateIn 2, rateIn is 0.2 and rateOut 0.3, so a full fade-out takes
    // about 1.33 s. A following piece with the same time starts after 0.6 * 2 = 1.2 s, just before
    // the silence.
    info->rateOut = 1.5f * info->rateIn;
    bgmDic.Add(*clipName, info);
    currentBgm = std::move(info);
    PlayCurrentBgm(delayPlay, timeRateIn);
}

void AudioSystem::PlayCurrentBgm(bool delayPlay, float timeRateIn) {
    if (delayPlay) {
        // The callback is static and names no piece, so after a second switch during the wait this
        // timer starts the newer one.
        TimerService::Instance().RunDeday(0.6f * timeRateIn, &AudioSystem::StartCurrentBgm);
        return;
    }
    if (!currentBgm) return;
    currentBgm->status = AudioStatus::In;
    if (Engine::AudioSource* source = currentBgm->source.Get()) source->Play();
}

void AudioSystem::StartCurrentBgm() {
    if (!haveInstance()) return;
    const std::shared_ptr<AudioInfo>& current = Get().currentBgm;
    if (!current) return;
    // Another status is kept, such as the In that UpdateBgm sets when the same piece is asked for
    // again during the wait.
    if (current->status == AudioStatus::Normal) current->status = AudioStatus::In;
    if (Engine::AudioSource* source = current->source.Get()) source->Play();
}

void AudioSystem::UpdateBgmVolum() {
    if (!currentBgm) return;
    if (Engine::AudioSource* source = currentBgm->source.Get())
        source->SetVolume(Sliders().volumeBgm * currentBgm->originVolume);
}

void AudioSystem::UpdateSystemEffectVolum() {
    UpdateVolum(Sliders().volumeEffect, systemEffectList);
}

void AudioSystem::UpdateMapEffectVolum() {
    UpdateVolum(Sliders().volumeBgm, mapEffectList);
}

void AudioSystem::UpdateDialogVolum() {
    UpdateVolum(Sliders().volumeDialog, dialogList);
}

// Records of destroyed sources go first, so the loop can use each source without a null test.
// Volumes are worked out from originVolume, so slider changes do not add up: 0.8 at factor 0.5 and
// then 1 gives 0.4 and then 0.8.
void AudioSystem::UpdateVolum(float factor, std::vector<AudioInfo>& list) {
    std::erase_if(list, [](const AudioInfo& info) { return !info.source; });
    for (const AudioInfo& info : list) info.source->SetVolume(info.originVolume * factor);
}

// Silencing passes a factor of 0 and leaves originVolume and the saved sliders alone, which is how
// a later call with false restores the volumes. Music and voice are not touched.
void AudioSystem::SilenceAllEffect(bool silence) {
    if (silence) {
        UpdateVolum(0, systemEffectList);
        UpdateVolum(0, mapEffectList);
        return;
    }
    UpdateSystemEffectVolum();
    UpdateMapEffectVolum();
}

void AudioSystem::ClearAudio() {
    DestroySources(systemEffectList);
    DestroySources(mapEffectList);
    DestroySources(dialogList);
    LogDebug("清除所有音效");
}

}  // namespace Zeph
