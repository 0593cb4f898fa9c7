/*
 * Creates the story sub-managers, forwards engine calls to them and plays movies as coroutines.
 * BeginEvents walks a movie's steps: a main-line step is delayed, executed and waited for in
 * place, while any other step gets its own RunDelayEvt routine and the walk goes on. Both routes
 * reach ExecuteEvent, which hands the step to the EventMgr method for its family. A step that
 * waits for the player is released through waitSkip, which CallStopRoutine clears. After the
 * sub-managers' frame calls, the shared movie and control flags are worked out anew.
 */
#include "story/GameFacade.h"

#include <fmt/format.h>

#include "core/startup/ZephConfig.h"
#include "diagnostics/LogOutService.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "story/maps/MapMgr.h"
#include "story/movies/DialogueMgr.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/AudioOperation.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CountOperation.h"
#include "story/movies/operations/DialogOperation.h"
#include "story/movies/operations/SceneOperation.h"
#include "story/movies/operations/SystemOperation.h"
#include "story/movies/operations/UIOperation.h"
#include "story/tasks/PlayerEventListener.h"
#include "story/tasks/TrackMgr.h"
#include "ui/UIService.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

// Only logs; the caller carries on, so the movie still goes through the step's waiting time.
void SkipStep(const BaseEvent& evt, std::string_view why) {
    Engine::Log::Warning(fmt::format("GameFacade: step {} ({}) executes nothing: {}", evt.name,
                                     static_cast<int32_t>(evt.type), why));
}

// The type field and the record's real class are separate data, so the cast is checked: a mismatch
// is logged and the handler is not called.
template <class Op, class Call>
void Dispatch(const std::shared_ptr<BaseEvent>& evt, Call&& call) {
    if (auto* op = dynamic_cast<Op*>(evt.get()))
        call(*op);
    else
        SkipStep(*evt, "its record is a " + evt->GetClassInfo().Name() + ", not of its family");
}

}  // namespace

// Like the other getters here, gives null while no hub is live, so callers must check.
MapMgr* GameFacade::GetMapMgr() {
    return Get() ? Get()->mapMgr.get() : nullptr;
}
SceneCameraMgr* GameFacade::GetCameraMgr() {
    return Get() ? Get()->cameraMgr.get() : nullptr;
}
EventMgr* GameFacade::GetEventMgr() {
    return Get() ? Get()->eventMgr.get() : nullptr;
}
DialogueMgr* GameFacade::GetDialogueMgr() {
    return Get() ? Get()->dialogueMgr.get() : nullptr;
}
TrackMgr* GameFacade::GetTrackMgr() {
    return Get() ? Get()->trackMgr.get() : nullptr;
}

void GameFacade::Initialise() {
    // With a live hub already registered, a second one creates nothing and leaves its own manager
    // fields null.
    if (Get()) return;
    LogOutService::Instance().LogInfo("初始化GameFacade", Engine::LogType::Log);
    Instance = this;
    mapMgr = std::make_shared<MapMgr>();
    cameraMgr = std::make_shared<SceneCameraMgr>();
    eventMgr = std::make_shared<EventMgr>();
    dialogueMgr = std::make_shared<DialogueMgr>();
    trackMgr = std::make_shared<TrackMgr>();
    // This order is the order of each forwarded engine call: map, camera, events, dialogue, track.
    allMgr = {mapMgr, cameraMgr, eventMgr, dialogueMgr, trackMgr};
}

void GameFacade::OnCreated() {
    // Must come before the loop, because it is what fills allMgr.
    Initialise();
    for (const auto& mgr : allMgr) mgr->OnCreated();
}

void GameFacade::OnFirstFrame() {
    for (const auto& mgr : allMgr) mgr->OnFirstFrame();
}

void GameFacade::OnFrame() {
    for (const auto& mgr : allMgr) mgr->OnFrame();
    // Runs after the sub-managers, so the flags reflect what they did in this frame.
    UpdateSharedFlags();
}

void GameFacade::OnAfterFrame() {
    for (const auto& mgr : allMgr) mgr->OnAfterFrame();
}

void GameFacade::OnPhysicsStep() {
    for (const auto& mgr : allMgr) mgr->OnPhysicsStep();
}

void GameFacade::OnDestroyed() {
    for (const auto& mgr : allMgr) mgr->OnDestroyed();
}

void GameFacade::UpdateSharedFlags() {
    const EventMgr* events = GetEventMgr();
    ZephConfig::IsMovieRunning = events && events->IsRun();
    // The panel tests are made only when no movie runs.
    ZephConfig::IsPlayerControllable = !ZephConfig::IsMovieRunning && !UIService::IsGlobalOpen() &&
                                       !UIService::IsFunctionOpen() &&
                                       !PlayerEventListener::IsCurrentEventRunning();
}

// The log line reports the flag as it was before the call. Clearing it lets the waiting loop in
// BeginEvents end, though not before the step's MinTime has passed.
void GameFacade::CallStopRoutine() {
    LogOutService::Instance().LogDebug(std::string("主线程") + (waitSkip ? "允许" : "禁止") + "跳过");
    waitSkip = false;
}

void GameFacade::CallStartRoutine(std::shared_ptr<RunNeed> rn) {
    StartRoutine(BeginEvents(std::move(rn)));
}

// The shared pointer is taken by value so that the coroutine keeps the movie alive across its
// suspensions. The movie stays in runningList from here until leave removes it, on both the
// broken-off and the normal way out.
Engine::Routine GameFacade::BeginEvents(std::shared_ptr<RunNeed> rn) {
    EventMgr& events = *eventMgr;
    events.runningList.push_back(rn);
    ZephConfig::uiTextPos = Engine::Vector3::Zero();
    const auto leave = [&] { std::erase(events.runningList, rn); };
    for (rn->index = rn->start; rn->index < static_cast<int32_t>(rn->events.size()); ++rn->index) {
        // Tested before each step. A movie broken off here ends without ExecuteFinished and
        // without its action.
        if (events.needBroke) {
            leave();
            ZephConfig::IsDialogMovieRun = false;
            ZephConfig::IsNoteBookMovieRun = false;
            co_return;
        }
        const std::shared_ptr<BaseEvent> evt = rn->events[rn->index];
        if (evt->debugMode && EventMgr::ForbiddenDebugEvent()) continue;
        if (events.caculateSelected && !evt->bools[BaseEvent::kSelected]) continue;
        EventNeed need;
        need.evtCur = evt;
        need.isLastEntry = rn->index + 1 == static_cast<int32_t>(rn->events.size());
        // The next entry in the list, even if the loop will later skip it for debug mode or
        // selection.
        if (!need.isLastEntry) need.evtNext = rn->events[rn->index + 1];
        if (!evt->bools[BaseEvent::kMainLine]) {
            // A step off the main line runs in parallel: its delay and running time do not hold up
            // the steps after it.
            StartRoutine(RunDelayEvt(std::move(need), rn));
            continue;
        }
        need.FillDelay();
        if (need.delay > 0) co_await Engine::WaitForSeconds{need.delay};
        ExecuteEvent(evt, *rn);
        need.FillRunning();
        if (need.needWaiting) {
            // Raised anew for each waiting step, so a continue signal given to an earlier step
            // does not release this one.
            waitSkip = true;
            float held = 0;
            LogOutService::Instance().LogDebug(
                fmt::format("{}->主线程开启长时间等待，最短时长{}秒", evt->name, evt->MinTime));
            // Both conditions must be met: with a MinTime of 2 s, a signal after 0.5 s still holds
            // the step until 2 s are reached.
            do {
                co_await Engine::NextFrame{};
                held += Engine::Time::DeltaTime();
            } while (waitSkip || held < evt->MinTime);
        } else if (need.runTime > 0) {
            // Ends once held is greater than runTime, or as soon as a break is asked for. With
            // runTime 1 and frames of 0.5 s it leaves after the third frame, at 1.5.
            for (float held = 0; !(held > need.runTime) && !events.needBroke;) {
                co_await Engine::NextFrame{};
                held += Engine::Time::DeltaTime();
            }
        }
        // Placed after the waits, so the map is marked valid only when this mask step has had its
        // time.
        if (const auto* camera = dynamic_cast<const CameraOperation*>(evt.get());
            camera && evt->type == MyEventType::相机 && camera->eCameraOperation == ECameraOperation::屏幕遮罩 &&
            static_cast<int32_t>(camera->screenMask) == 2)
            MapMgr::MapIsValid = true;
    }
    if (!rn->events.empty()) ExecuteFinished(*rn);
    // The action also runs for a movie without steps, and while the movie is still in runningList.
    if (rn->action) rn->action();
    leave();
    ZephConfig::IsNoteBookMovieRun = false;
}

// The step's data is passed by value and lives in the coroutine, since the loop that started it
// has moved on. The delay, execution and running time follow the same order as on the main line.
Engine::Routine GameFacade::RunDelayEvt(EventNeed need, std::shared_ptr<RunNeed> rn) {
    need.FillDelay();
    if (need.delay > 0) co_await Engine::WaitForSeconds{need.delay};
    ExecuteEvent(need.evtCur, *rn);
    need.FillRunning();
    if (need.runTime > 0) co_await Engine::WaitForSeconds{need.runTime};
    ZephConfig::IsDialogMovieRun = false;
}

// Dialogue and character steps also receive the running movie; the others need only their own
// record. Type None does nothing silently, while an unknown type is logged.
void GameFacade::ExecuteEvent(const std::shared_ptr<BaseEvent>& evt, RunNeed& rn) {
    EventMgr& events = *eventMgr;
    switch (evt->type) {
        case MyEventType::相机: Dispatch<CameraOperation>(evt, [&](auto& op) { events.CameraEvt(op); }); break;
        case MyEventType::对话: Dispatch<DialogOperation>(evt, [&](auto& op) { events.DialogEvt(op, rn); }); break;
        case MyEventType::角色:
            Dispatch<CharacterOperation>(evt, [&](auto& op) { events.CharacterEvt(op, rn); });
            break;
        case MyEventType::场景: Dispatch<SceneOperation>(evt, [&](auto& op) { events.SceneEvt(op); }); break;
        case MyEventType::音频: Dispatch<AudioOperation>(evt, [&](auto& op) { events.AudioEvt(op); }); break;
        case MyEventType::UI: Dispatch<UIOperation>(evt, [&](auto& op) { events.UIEvt(op); }); break;
        case MyEventType::系统: Dispatch<SystemOperation>(evt, [&](auto& op) { events.SystemEvt(op); }); break;
        case MyEventType::计数: Dispatch<CountOperation>(evt, [&](auto& op) { events.CountEvt(op); }); break;
        case MyEventType::None: break;
        default: SkipStep(*evt, "no such family"); break;
    }
}

void GameFacade::ExecuteFinished(const RunNeed& /*rn*/) {
    // A movie may have moved the camera away; once the player has control it follows its bound role again.
    const RoleCharacter* player = mapMgr->nowPlayer.Get();
    if (player && player->allowControl) cameraMgr->moveType = MoveType::Bind;
    // In this running mode the map is marked valid at the end of a movie that has steps, whether
    // or not a mask step did so.
    if (ZephConfig::runningMode == ERunningMode::测试演出) MapMgr::MapIsValid = true;
}

}  // namespace Zeph
