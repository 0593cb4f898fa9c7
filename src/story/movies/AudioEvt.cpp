// Movie steps of the sound family: music in and out under the music lock, sound effects, and control of
// the music.

#include "data/saves/SceneProxy.h"
#include "diagnostics/LogOutService.h"
#include "story/movies/AudioOperation.h"
#include "story/movies/EventMgr.h"
#include "world/AudioSystem.h"
#include "world/EAudioId.h"

namespace Zeph {

namespace {

constexpr float kBgmFadeIn = 3.0f;

// Null while no audio system exists. Callers check for it, so a step can still change the music
// lock without sound.
AudioSystem* Audio() {
    return AudioSystem::haveInstance() ? &AudioSystem::Get() : nullptr;
}

std::string AudioName(int32_t id) {
    return NameOf(static_cast<EAudioId>(static_cast<uint32_t>(id)));
}

}  // namespace

// Null when any link from the scene proxy to the open data is absent. BgmIn then treats the music
// as unlocked, and SetControl leaves the lock unwritten.
OpenData* EventMgr::LiveOpenData() const {
    return sceneProxy && sceneProxy->saveData ? sceneProxy->saveData->openData.get() : nullptr;
}

// A step with controlFlag set is purely a control step: its AudioType and InOut are not looked at.
void EventMgr::AudioEvt(AudioOperation& operation) {
    if (operation.controlFlag) {
        SetControl(operation);
        return;
    }
    AudioSystem* audio = Audio();
    switch (operation.AudioType) {
        case EAudioType::背景音:
            // Only the way in respects the lock. Fading out stops the music even while it is
            // locked, and leaves the lock set.
            if (operation.InOut == EAudioFade::淡入)
                BgmIn(operation);
            else if (operation.InOut == EAudioFade::淡出 && audio)
                audio->StopAllBgm();
            break;
        case EAudioType::音效:
            if (audio)
                audio->PlayClipByVolumeOffset(static_cast<uint32_t>(operation.AudioId), operation.VolumeOffset,
                                              operation.IsLoop, operation.AudioType, operation.Duration);
            break;
        default:
            // Voices are the dialogue's; map sounds join the map's own sounds with the map scene.
            break;
    }
}

// A bgmLock of 0 means unlocked. Any other value turns away every request, even one for the locked
// music itself; the refusal is logged and the step does nothing more.
void EventMgr::BgmIn(const AudioOperation& operation) {
    const OpenData* open = LiveOpenData();
    if (open && open->bgmLock != 0) {
        LogOutService::Instance().LogInfo("bgm已锁定，当前bgm无法播放：" + AudioName(operation.AudioId),
                                          Engine::LogType::Log);
        return;
    }
    if (AudioSystem* audio = Audio())
        audio->UpdateBgm(static_cast<uint32_t>(operation.AudioId), operation.VolumeOffset, kBgmFadeIn);
}

void EventMgr::SetControl(const AudioOperation& operation) {
    AudioSystem* audio = Audio();
    switch (operation.audioControl) {
        case EAudioControl::锁定背景音:
            // The locked music is started straight through the audio system, because BgmIn would
            // refuse it now that the lock is set. An AudioId of 0 locks nothing, as 0 is the
            // unlocked value.
            if (OpenData* open = LiveOpenData()) open->bgmLock = operation.AudioId;
            if (audio) audio->UpdateBgm(static_cast<uint32_t>(operation.AudioId), 0, kBgmFadeIn);
            LogOutService::Instance().LogInfo("锁定bgm：" + AudioName(operation.AudioId), Engine::LogType::Log);
            break;
        case EAudioControl::解锁背景音:
            // Only lifts the lock: the current music plays on until a later step changes it.
            if (OpenData* open = LiveOpenData()) open->bgmLock = 0;
            break;
        case EAudioControl::暂停背景音:
            if (audio) audio->PauseBgm();
            break;
        case EAudioControl::继续背景音:
            if (audio) audio->ResumeBgm();
            break;
        case EAudioControl::停止背景音:
            if (audio) audio->StopAllBgm();
            break;
        default:
            // The map's sounds and music choice are controlled with the map scene.
            break;
    }
}

}  // namespace Zeph
