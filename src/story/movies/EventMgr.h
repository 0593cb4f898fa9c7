#pragma once
// The movie runner's sub-manager: accepts movies, expands the movies they insert and keeps the running
// ones. The hub plays each as a routine; the families' executors act on the scene.

#include <memory>
#include <string>
#include <vector>

#include "story/SubMgr.h"
#include "story/movies/RunNeed.h"

namespace Zeph {

class AudioOperation;
class CameraOperation;
class CharacterOperation;
class CountOperation;
class OpenData;
class DialogOperation;
class SceneOperation;
class SystemOperation;
class UIOperation;

class EventMgr : public SubMgr {
public:
    // Starts the movie as a routine on the hub; false when refused (a movie runs and repeats are not
    // allowed, or there is no hub). Its first stretch runs before this returns.
    bool Play(std::shared_ptr<RunNeed> rn, bool allowRepeat, bool selectOnly = false);
    // The movie file of that name, played as a fresh copy without an end action.
    bool PlayMovie(const std::string& name, bool allowRepeat);
    // As PlayMovie; the movie played, or null when refused.
    std::shared_ptr<const RunNeed> StartMovie(const std::string& name, bool allowRepeat);
    // Test-only steps are skipped in normal runs and task-flow tests.
    static bool ForbiddenDebugEvent();
    // Every movie stops at its next step.
    void ForceStop();

    bool IsRun() const { return !runningList.empty(); }

    // The families' executors.
    void CameraEvt(CameraOperation& operation);
    void DialogEvt(DialogOperation& operation, RunNeed& rn);
    void CharacterEvt(CharacterOperation& operation, RunNeed& rn);
    void SceneEvt(SceneOperation& operation);
    void AudioEvt(AudioOperation& operation);
    void UIEvt(UIOperation& operation);
    void SystemEvt(SystemOperation& operation);
    void CountEvt(CountOperation& operation);

    std::vector<std::shared_ptr<RunNeed>> runningList;
    bool needBroke = false;
    bool caculateSelected = false;  // select-only mode of the latest Play

private:
    // The music lock, pause and resume of music, and the map's sounds.
    void SetControl(const AudioOperation& operation);
    // Music in, unless the music is locked.
    void BgmIn(const AudioOperation& operation);
    // The live save's open flags; null without a game.
    OpenData* LiveOpenData() const;

    // The steps with every inserted movie's steps in place of its insert step; null when nothing was
    // inserted.
    static std::unique_ptr<std::vector<std::shared_ptr<BaseEvent>>> ExpandInserts(const RunNeed& rn);
};

}  // namespace Zeph
