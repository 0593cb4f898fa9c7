// How a task waits, runs and stops waiting.

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/tables/TableService.h"
#include "story/GameFacade.h"
#include "story/tasks/PlayerEventListener.h"
#include "story/tasks/Task.h"
#include "story/tasks/TaskLog.h"
#include "story/tasks/TrackMgr.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

constexpr uint32_t kGoToMapTitle = 8000;
constexpr uint32_t kGoToMapText = 9103;

void FinishTask(const std::shared_ptr<Task>& task) {
    TaskInfo("执行任务 : " + task->tname);
    // The tracker is looked up at the call, because a confirmed tip can run this well after
    // Achieve made its checks.
    if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->Finish(task);
}

// A map without a table row gives an empty name, so the tip still opens, only without the place in
// its text.
std::string MapName(EGameMap map) {
    const auto row = TableService::GetMapTable(static_cast<uint32_t>(map));
    return row ? std::string(LocalizationService::GetMapName(*row)) : std::string();
}

}  // namespace

// Sorts the task by what it waits for: a player event, then a topic choice, then a wait time, and
// otherwise nothing, which achieves it at once. The first that applies decides, so a task with
// both an event and a choice opens no topic panel here.
void Task::Preprocess(bool addObserver, bool needCheckPre) {
    if (HasPlayerEvent()) {
        // A forced event does not wait for the player, so the task is tried now even when
        // addObserver is false.
        if (evt->forceComplate)
            Achieve(needCheckPre);
        else if (addObserver)
            PlayerEventListener::AddObserver(*evt, shared_from_this());
        return;
    }
    if (choose) {
        if (needCheckPre && !CheckPre()) {
            TaskDebug("话题检查，前置条件不满足 : " + tname);
            return;
        }
        UIService::Instance().OpenUI(UIName::UITopic, {shared_from_this()});
        return;
    }
    // The countdown panel achieves such a task when its time is up.
    if (HasWaitTime()) return;
    Achieve(needCheckPre);
}

void Task::Achieve(bool needCheckPre) {
    TaskInfo("调用 " + tname + ". Achieve()");
    const TrackMgr* tracker = GameFacade::GetTrackMgr();
    // A listener or panel may still call a task that the tracker no longer reports; such a call
    // only removes the observer and finishes nothing.
    if (!tracker || !tracker->IsContantTask(tid)) {
        UnRegister();
        return;
    }
    // The task stays active and keeps waiting, so the same event can run it later.
    if (needCheckPre && !CheckPre()) {
        TaskDebug("前置条件不满足 : " + tname);
        return;
    }
    // Without a target map the task finishes right away; with one the player has to confirm the
    // trip first.
    if (toMapId == EGameMap::None) {
        FinishTask(shared_from_this());
        return;
    }
    TaskInfo("前往提示 : " + tname);
    GlobalTipParam tip;
    tip.title = std::string(LocalizationService::GetUIText(kGoToMapTitle));
    tip.text = LocalizationService::GetUIText(kGoToMapText, {MapName(toMapId)});
    // The captured shared pointer keeps the task alive while the tip is open.
    tip.confirm = [self = shared_from_this()] { FinishTask(self); };
    // Declining leaves the task waiting for its event again.
    tip.cancel = [] {};
    tip.center = true;
    UIService::Instance().ShowGlobalTip(std::move(tip));
}

// Makes the chosen task curTid follow this one. In a loop with topics 1 -> 10 and 2 -> 20, picking
// 1 leaves one topic, so task 10 gets this task's id appended and leads back to the choice;
// picking 2 then leaves none, so task 20 gets nextTid instead.
void Task::AchieveByChoose(int32_t topicId, int32_t curTid, int32_t nextTid) {
    TaskInfo("执行话题交互任务 : " + tname);
    // The record is live and may be finished several times in a loop, so the link of an earlier
    // pick has to go or it would be accepted again.
    next.clear();
    TrackMgr* tracker = GameFacade::GetTrackMgr();
    if (!tracker) return;
    // A loop offers the choice again after the chosen task, with the topics left, until none is.
    if (choose && choose->chooseType == EChooseType::循环) {
        if (choose->dic.Count() > 0) choose->dic.Remove(topicId);
        if (const auto it = tracker->taskDic.find(curTid); it != tracker->taskDic.end())
            it->second->next.push_back(choose->dic.Count() > 0 ? tid : nextTid);
        else
            Engine::Log::Error("Task " + std::to_string(tid) + ": the topic choice leads to task " +
                               std::to_string(curTid) + ", which is not a task of the day");
    }
    next.push_back(curTid);
    tracker->Finish(shared_from_this());
}

void Task::UnRegister() {
    // A task without a player event has no observer to remove, which lets Achieve call this for
    // tasks of either kind.
    if (!evt) return;
    PlayerEventListener::RemoveObserver(*evt, *this);
    TaskInfo("移除" + NameOf(evt->mapId) + "-" + ZephHelper::GetCharacterName(evt->characterId) + "-" +
             NameOf(evt->playerEvent) + "事件监听");
}

void Task::StopTimer() const {
    Kestrel::Game::Notify(ZephEventType::CV_TIMER_STOP);
}

}  // namespace Zeph
