// Movie steps of the sound family: music in and out under the music lock, sound effects, the map's
// sounds, and control of the music and the map's sounds.

#include "data/saves/SceneProxy.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/AudioOperation.h"
#include "world/AudioSystem.h"
#include "world/EAudioId.h"

namespace Zeph {

namespace {

constexpr float kBgmFadeIn = 3.0f;

// Null while no audio system exists, so callers test the pointer before each use.
AudioSystem* Audio() {
    return AudioSystem::haveInstance() ? &AudioSystem::Get() : nullptr;
}

// Steps store the id signed while the enum is reached through uint32_t, hence the two casts. The
// name serves the log texts only.
std::string AudioName(int32_t id) {
    return NameOf(static_cast<EAudioId>(static_cast<uint32_t>(id)));
}

Map* CurrentMap() {
    const MapMgr* maps = GameFacade::GetMapMgr();
    return maps ? maps->nowMap.Get() : nullptr;
}

// A step naming a sound the audio table lacks plays nothing; said every time, as the table says it once.
bool KnownSound(int32_t id) {
    if (TableService::GetAudioTable(static_cast<uint32_t>(id))) return true;
    LogOutService::Instance().LogInfo(
        "EventMgr: no audio row " + std::to_string(id) + ", the step plays nothing", Engine::LogType::Warning);
    return false;
}

}  // namespace

// Null when the scene proxy, its save data or the open data is absent. The pointer is looked up
// anew on each call and still belongs to the save data, so it must not be kept.
OpenData* EventMgr::LiveOpenData() const {
    return sceneProxy && sceneProxy->saveData ? sceneProxy->saveData->openData.get() : nullptr;
}

// controlFlag decides first: a control step goes to SetControl and its AudioType and InOut are not
// read. Otherwise AudioType picks the target, the audio system for music and effects or the
// current map for scene sounds.
void EventMgr::AudioEvt(AudioOperation& operation) {
    if (operation.controlFlag) {
        SetControl(operation);
        return;
    }
    AudioSystem* audio = Audio();
    switch (operation.AudioType) {
        case EAudioType::背景音:
            if (operation.InOut == EAudioFade::淡入)
                BgmIn(operation);
            else if (operation.InOut == EAudioFade::淡出 && audio)
                audio->StopAllBgm();
            break;
        case EAudioType::音效:
            // The audio system is tested before the table, so without one the step ends silently
            // and no missing-row warning is logged.
            if (audio && KnownSound(operation.AudioId))
                audio->PlayClipByVolumeOffset(static_cast<uint32_t>(operation.AudioId), operation.VolumeOffset,
                                              operation.IsLoop, operation.AudioType, operation.Duration);
            break;
        case EAudioType::场景音:
            if (Map* map = CurrentMap(); map && KnownSound(operation.AudioId))
                map->AddMapEffext(static_cast<uint32_t>(operation.AudioId), operation.VolumePercent);
            break;
        default:
            // Voices are the dialogue's.
            break;
    }
}

// bgmLock holds the id of the locked music, and 0 means unlocked. With bgmLock at 5 a step for
// music 5 is refused as well, since only "not 0" is tested. Without open data there is no lock to
// read and the music starts.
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
            // The lock takes the id of the music it is set for. UpdateBgm is then called directly,
            // because BgmIn would find the lock just written and refuse the music.
            if (OpenData* open = LiveOpenData()) open->bgmLock = operation.AudioId;
            if (audio) audio->UpdateBgm(static_cast<uint32_t>(operation.AudioId), 0, kBgmFadeIn);
            LogOutService::Instance().LogInfo("锁定bgm：" + AudioName(operation.AudioId), Engine::LogType::Log);
            break;
        case EAudioControl::解锁背景音:
            // Unlocking touches only the saved value: the playing music goes on, and the next
            // fade-in step passes the test in BgmIn.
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
        case EAudioControl::暂停场景音:
            if (Map* map = CurrentMap()) map->PauseMapEffecf();
            break;
        case EAudioControl::继续场景音:
            if (Map* map = CurrentMap()) map->PlaySoundEffect();
            break;
        case EAudioControl::播放背景音:
            if (Map* map = CurrentMap()) map->UpdateMapBgm(false);
            break;
        default: break;
    }
}

}  // namespace Zeph
