#pragma once
// The story hub of the game scene: owns the five story sub-managers, passes the engine's calls on to
// them in a fixed order, hands them out to the rest of the game, plays movies as routines and publishes
// whether a movie runs and whether the player may move.

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "story/movies/EventNeed.h"
#include "story/movies/RunNeed.h"

namespace Zeph {

class BaseEvent;
class DialogueMgr;
class EventMgr;
class MapMgr;
class SceneCameraMgr;
class SubMgr;
class TrackMgr;

class GameFacade : public Engine::Component {
public:
    // The live hub; null outside the game scene.
    static GameFacade* Get() { return Instance.Get(); }
    static MapMgr* GetMapMgr();
    static SceneCameraMgr* GetCameraMgr();
    static EventMgr* GetEventMgr();
    static DialogueMgr* GetDialogueMgr();
    static TrackMgr* GetTrackMgr();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

    // The player's continue signal: the dialogue and text screens send it when they close.
    void CallStopRoutine();

    // A movie's main routine, one parallel step's routine, and one step's execution.
    Engine::Routine BeginEvents(std::shared_ptr<RunNeed> rn);
    Engine::Routine RunDelayEvt(EventNeed need, std::shared_ptr<RunNeed> rn);
    void ExecuteEvent(const std::shared_ptr<BaseEvent>& evt, RunNeed& rn);
    // End-of-movie fix-ups of the camera and the map.
    void ExecuteFinished(const RunNeed& rn);
    // Plays a movie without the checks and expansion of EventMgr.Play.
    void CallStartRoutine(std::shared_ptr<RunNeed> rn);

    static inline Engine::Ref<GameFacade> Instance;
    // The sub-managers in call order. They outlive a destroyed hub, whose calls a second hub still
    // passes on to them.
    static inline std::vector<std::shared_ptr<SubMgr>> allMgr;

    std::shared_ptr<MapMgr> mapMgr;
    std::shared_ptr<SceneCameraMgr> cameraMgr;
    std::shared_ptr<EventMgr> eventMgr;
    std::shared_ptr<DialogueMgr> dialogueMgr;
    std::shared_ptr<TrackMgr> trackMgr;
    // A main-line step waits for the player to continue.
    bool waitSkip = true;

private:
    void Initialise();
    void UpdateSharedFlags();
};

}  // namespace Zeph
