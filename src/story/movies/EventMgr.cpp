/*
 * Accepts movies and hands them to the hub as routines. A movie given by name is loaded and
 * wrapped by StartMovie, then takes the same way through Play as one prepared by the caller: the
 * switches are set, a refusal is decided, inserted movies are expanded and the routine starts.
 * Play does not itself add to runningList, on which IsRun and so the refusal depend.
 */
#include "story/movies/EventMgr.h"

#include "core/startup/ZephConfig.h"
#include "diagnostics/LogOutService.h"
#include "engine/log/Log.h"
#include "story/GameFacade.h"
#include "story/movies/operations/SystemOperation.h"
#include "story/tasks/TrackMgr.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"

namespace Zeph {

bool EventMgr::Play(std::shared_ptr<RunNeed> rn, bool allowRepeat, bool selectOnly) {
    // Both switches change with every call, refused or not, so they reach movies already running.
    caculateSelected = selectOnly;
    needBroke = false;
    if (IsRun() && !allowRepeat) return false;
    GameFacade* hub = GameFacade::Get();
    if (!hub) {
        Engine::Log::Error("EventMgr: no story hub to play the movie " + rn->movieName);
        return false;
    }
    if (ZephConfig::runningMode == ERunningMode::测试流程)
        UIService::Instance().ShowFloatText("已跳过演出文件：\n" + rn->movieName, 0);
    // Null means there was nothing to expand and the steps stay. Otherwise the list is replaced in
    // the shared RunNeed, so the caller's pointer sees the expanded steps too.
    if (auto expanded = ExpandInserts(*rn)) rn->events = std::move(*expanded);
    hub->StartRoutine(hub->BeginEvents(std::move(rn)));
    return true;
}

std::unique_ptr<std::vector<std::shared_ptr<BaseEvent>>> EventMgr::ExpandInserts(const RunNeed& rn) {
    auto list = std::make_unique<std::vector<std::shared_ptr<BaseEvent>>>();
    bool inserted = false;
    for (const auto& step : rn.events) {
        const auto* insert = dynamic_cast<const SystemOperation*>(step.get());
        if (!insert || step->type != MyEventType::系统 || insert->eSystemOperation != ESystemOperation::插入演出) {
            list->push_back(step);
            continue;
        }
        // Set before the movie is loaded, so an insert of an empty movie still counts: its step is
        // dropped from the result, and its delay with it.
        inserted = true;
        const std::string path = insert->moviePath.value_or("");
        const auto movie = TrackMgr::ImportEvent(path, false);
        if (movie->events.empty()) continue;
        // The inserted movie starts when the insert step would have.
        movie->events[0]->Delay += step->Delay;
        // With an insert delay of 2 and a first step delay of 0.5, the first added step waits 2.5.
        // Added steps are not examined, so an insert step among them stays an insert step.
        for (const auto& added : movie->events) list->push_back(added);
        LogOutService::Instance().LogInfo("插入系统演出-" + path, Engine::LogType::Log);
    }
    if (!inserted) return nullptr;
    return list;
}

bool EventMgr::PlayMovie(const std::string& name, bool allowRepeat) {
    return StartMovie(name, allowRepeat) != nullptr;
}

std::shared_ptr<const RunNeed> EventMgr::StartMovie(const std::string& name, bool allowRepeat) {
    const auto movie = TrackMgr::ImportEvent(name, true);
    auto rn = std::make_shared<RunNeed>();
    rn->events.assign(movie->events.begin(), movie->events.end());
    rn->movieName = name;
    // Passes a copy of the pointer, so the returned movie is the same object the routine plays,
    // with its inserts already expanded.
    if (!Play(rn, allowRepeat)) return nullptr;
    return rn;
}

bool EventMgr::ForbiddenDebugEvent() {
    return ZephConfig::runningMode == ERunningMode::正常运行 || ZephConfig::runningMode == ERunningMode::测试流程;
}

void EventMgr::ForceStop() {
    if (AudioSystem::haveInstance()) {
        AudioSystem::Get().StopAllBgm();
        AudioSystem::Get().ClearAudio();
    }
    // Running routines learn of the stop from the flag. Emptying the list makes IsRun false at
    // once, without waiting for them to reach their next step.
    needBroke = true;
    runningList.clear();
}

}  // namespace Zeph
