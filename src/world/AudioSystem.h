#pragma once
// The sound subsystem of the game loop: music with fades between pieces, and sound effects, map sounds
// and voice clips, each named by an audio id of the audio table. It makes the sources under the scene's
// audio root, applies the player's volume sliders from the settings save, and keeps track of what plays
// so that music can fade and sliders can be re-applied. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/GameSubSystem.h"
#include "core/util/SingletonNewFirst.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Containers.h"
#include "world/AudioInfo.h"
#include "world/WorldEnums.h"

namespace Zeph {

class AudioSystem final : public Kestrel::SingletonNewFirst<AudioSystem>, public Kestrel::GameSubSystem {
public:
    static constexpr uint32_t kOptionSwitchId = 316;
    static constexpr double kOptionSwitchInterval = 0.1;

    // The music fader, on the game's frame time.
    void update(float deltaTime) override;

    // Volume = the row's default volume * volumePercent; a repeated option-switch sound is dropped.
    // Null when the id has no row or nothing could play.
    Engine::AudioSource* PlayClipByVolumePercent(uint32_t audioId, float volumePercent, bool loop,
                                                 EAudioType audioType, float duration);
    // A sound effect once at its row's volume, when the audio system is up (screens' clicks and tips).
    static void PlayEffect(uint32_t audioId);
    // Volume = the row's default volume + volumeOffset, never dropped.
    Engine::AudioSource* PlayClipByVolumeOffset(uint32_t audioId, float volumeOffset, bool loop,
                                                EAudioType audioType, float duration);
    // duration > 0: looped and destroyed after it; 0: destroyed after the clip; < 0: kept until cleared.
    // Voice clips play in the Chinese languages only. Null when the clip cannot be loaded.
    Engine::AudioSource* PlayClip(uint32_t audioId, const std::string& clipName, float volume, bool loop,
                                  EAudioType audioType, float duration);

    // The row's path prefix, name and file type, or none without a row.
    std::optional<std::string> GetClipName(uint32_t audioId) const;
    // -1 without a row.
    float GetDefaultVolumn(uint32_t audioId) const;
    // Seconds, or -1 when the clip cannot be loaded.
    float GetClipTime(const std::string& clipName) const;

    // Switches the music to bgmId, fading in over timeRateIn seconds while the old piece fades out.
    void UpdateBgm(uint32_t bgmId, float volumeOffset, float timeRateIn);
    void StopAllBgm();
    void ClearAllBgm();
    void PauseBgm();
    void ResumeBgm();
    // The first known piece of that id, in the order the pieces became known.
    std::shared_ptr<AudioInfo> GetBgm(uint32_t bgmId) const;
    void PlayBgm(uint32_t audioId, float originVolume, float timeRateIn, bool delayPlay);
    // With delayPlay the start waits 0.6 * timeRateIn seconds of game time, so the old piece fades first.
    void PlayCurrentBgm(bool delayPlay, float timeRateIn);

    // The current music at its slider volume; the target of a running fade stays.
    void UpdateBgmVolum();
    void UpdateSystemEffectVolum();
    void UpdateMapEffectVolum();
    void UpdateDialogVolum();
    // Sources that are gone leave the list.
    static void UpdateVolum(float factor, std::vector<AudioInfo>& list);
    void SilenceAllEffect(bool silence);
    // Destroys every effect, map sound and voice clip; the music stays.
    void ClearAudio();

    std::string AudioPath = "Audio\\";
    // Every music source made so far, by clip name, playing or not.
    Engine::Dictionary<std::string, std::shared_ptr<AudioInfo>> bgmDic;
    std::vector<AudioInfo> systemEffectList;
    std::vector<AudioInfo> mapEffectList;
    std::vector<AudioInfo> dialogList;
    // What UpdateBgm last started.
    std::shared_ptr<AudioInfo> currentBgm;
    // Real seconds since start-up when the option-switch sound last played.
    double chooseAudioPlayTime = 0;

private:
    // The delayed start of PlayCurrentBgm: whatever is current by then.
    static void StartCurrentBgm();
};

}  // namespace Zeph
