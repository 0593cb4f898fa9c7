/*
 * Moves the story through its days: it fills the table of the day's tasks, accepts the start task
 * or restores a save, and enters the next day on request. taskDic holds the tasks that exist
 * today, tasks the active ones and taskConfig the id to start with, so SetCurrentDay has to run
 * before a start task is accepted or a save is matched. Restoring takes two steps: LoadSave
 * refills the active list, and ResumeSave goes on once the map has been rebuilt.
 */
#include "story/tasks/TrackMgr.h"

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "data/saves/TempMapData.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "screens/ScreenEnums.h"
#include "screens/story/UINextDay.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/PlayerEventListener.h"
#include "story/tasks/TaskData.h"
#include "story/tasks/TaskLog.h"
#include "ui/UIService.h"
#include "world/ai/AIService.h"
#include "world/characters/CardCharacter.h"

namespace Zeph {

namespace {

constexpr int32_t kTalkedWithAllPassersby = 26;
constexpr size_t kPassersbyTalks = 20;

}  // namespace

void TrackMgr::OnFirstFrame() {
    // The running mode and the task data used below are read from ZephConfig, so its set-up comes
    // first.
    ZephConfig::InitGameData();
    if (sceneProxy)
        sceneProxy->getAllTaskId = [] {
            // Looking the tracker up on each call spares the proxy a pointer that could outlive
            // it; without a tracker it gets an empty set.
            const TrackMgr* tracker = GameFacade::GetTrackMgr();
            return tracker ? tracker->GetAllTaskId() : Engine::HashSet<int32_t>{};
        };
    switch (ZephConfig::runningMode) {
        case ERunningMode::正常运行:
            if (sceneProxy && sceneProxy->saveData) {
                // The shared copy keeps the save alive through the calls below, even if the proxy
                // is given another one.
                const std::shared_ptr<SaveData> save = sceneProxy->saveData;
                UIService::Instance().ShowFade(EScreenMask::立即黑屏);
                UIService::Instance().CloseUI(UIName::UIDialog);
                // With false the card-game tasks enter taskDic without being accepted; which tasks
                // are active comes from the save.
                SetCurrentDay(save->saveInfo ? save->saveInfo->day : EDay::None, false);
                LoadSave(*save);
                return;
            }
            SetCurrentDay(EDay::开场, true);
            StartFresh(EDay::开场);
            return;
        case ERunningMode::测试流程:
            SetCurrentDay(ZephConfig::taskDayStart, true);
            StartFresh(ZephConfig::taskDayStart);
            return;
        default:
            return;
    }
}

void TrackMgr::StartFresh(EDay day) {
    // Finish records into the proxy's save, and a start task that waits for nothing may finish as
    // soon as it is accepted, so the new save has to be in place first.
    if (sceneProxy) sceneProxy->SetSaveData(std::make_shared<SaveData>(day));
    Accept(taskConfig->startIndex);
}

void TrackMgr::SetCurrentDay(EDay day, bool clearTask) {
    TaskInfo("进入" + NameOf(day));
    SaveService& saves = SaveService::Instance();
    saves.CurrentDay(day);
    taskConfig = ZephConfig::taskData ? ZephConfig::taskData->GetTaskData(day) : std::make_shared<TaskConfig>();
    // Both ids passed to the saves below derive from this number: entering a day numbered 5,
    // within the achievement range, reports achievement 3 and newest day 4.
    const auto number = static_cast<int32_t>(day);
    if (ZephConfig::runningMode == ERunningMode::测试流程) {
        // This writes into the day's stored record when there is one, so later lookups of the day
        // see the changed start too; -1 leaves it alone.
        if (ZephConfig::gotoTask != -1) taskConfig->startIndex = ZephConfig::gotoTask;
    } else if (ZephConfig::runningMode == ERunningMode::正常运行 && day >= EDay::第二天 && day <= EDay::结局) {
        // Entering a day completes the one before.
        saves.UpdateAchievement(number - 2, true);
    }
    if (clearTask) {
        // The tasks are given up before the list is emptied; clearing the list alone would skip
        // that step for those waiting on events.
        ClearAllTask(EPlayerEvtLifeRange::None);
        tasks.clear();
    }
    taskDic.clear();
    // The order settles duplicate ids: the first task inserted keeps the id, so the day's own
    // tasks win over the three shared groups.
    AddDayTasks(day, false);
    AddDayTasks(EDay::通用任务, false);
    AddDayTasks(EDay::NPC任务, false);
    AddDayTasks(EDay::卡牌任务, clearTask);
    MapMgr::SetWeather(EMapWeather::白天);
    saves.NewestDay(number - 1);
}

void TrackMgr::AddDayTasks(EDay day, bool acceptEach) {
    if (!ZephConfig::taskData) return;
    const std::shared_ptr<TaskConfig> config = ZephConfig::taskData->GetTaskData(day);
    for (const auto& task : config->tasks) {
        if (!task) continue;
        if (!taskDic.emplace(task->tid, task).second) {
            Engine::Log::Error("TrackMgr: task id " + std::to_string(task->tid) + " of " + NameOf(day) +
                               " is taken already; the first task keeps it");
            continue;
        }
        // Accept works by id, so the task has to be in taskDic first; a rejected duplicate never
        // gets here, and its id is not accepted a second time.
        if (acceptEach) Accept(task->tid);
    }
}

void TrackMgr::LoadSave(const SaveData& saveData) {
    tasks.clear();
    bool roleWaits = false;
    saveData.taskIdSet.ForEach([&](int32_t id) {
        const auto it = taskDic.find(id);
        // A save may name a task that the data no longer has; it is logged and left out, and the
        // rest is still restored.
        if (it == taskDic.end()) {
            TaskInfo("读档任务已删除：" + std::to_string(id));
            return;
        }
        const std::shared_ptr<Task>& task = it->second;
        // Restored tasks are not prepared again: only those waiting on an event wait again.
        if (task->HasPlayerEvent() && !task->evt->forceComplate) {
            PlayerEventListener::AddObserver(*task->evt, task);
            roleWaits = roleWaits || ZephHelper::IsRole(task->evt->characterId);
        }
        tasks.push_back(task);
    });
    // UpdateRoleTip walks the active list, so it runs once, after the loop has filled it.
    if (roleWaits) UpdateRoleTip();
    MapMgr* maps = GameFacade::GetMapMgr();
    if (!maps) return;
    // The callback copies the map data pointer and the id, because saveData is only a reference
    // and may be gone when the map is ready.
    maps->RestoreMap(saveData.originMapData, false, true, true,
                     [origin = saveData.originMapData, lastTaskId = saveData.lastTaskId] {
                         if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->ResumeSave(*origin, lastTaskId);
                     });
}

void TrackMgr::ResumeSave(const TempMapData& origin, int32_t lastTaskId) {
    if (const MapMgr* maps = GameFacade::GetMapMgr())
        for (const int32_t id : origin.objListNeedShow) {
            Character* shown = maps->FoundCharacter(id);
            // Ids without a character on the rebuilt map are skipped, and cards are left as they
            // are.
            if (shown && !dynamic_cast<CardCharacter*>(shown)) shown->GetSceneObject().SetActive(true);
        }
    // A negative id means that the save names no finished task to go on from.
    if (lastTaskId < 0) return;
    const auto it = taskDic.find(lastTaskId);
    if (it == taskDic.end()) return;
    // Copied: accepting may change the finished task's list.
    const Engine::List<int32_t> next = it->second->next;
    TaskInfo("读档加载下一个任务：" + it->second->tname);
    for (const int32_t tid : next) Accept(tid);
}

void TrackMgr::NextDay() {
    // Adding one relies on days being numbered in story order and on SetCurrentDay having stored
    // the current one.
    const auto next = static_cast<EDay>(static_cast<int32_t>(SaveService::Instance().CurrentDay()) + 1);
    // From day two on the day starts when its card closes; a card that cannot open does not hold the story.
    auto* card = next <= EDay::第一天
                     ? nullptr
                     : dynamic_cast<UINextDay*>(UIService::Instance().OpenUI(UIName::UINextDay, {next}));
    if (card)
        // Looked up at the close: the game scene, and its tracker, may be gone by then.
        card->closeCallback = [next] {
            if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->EnterNextDay(next);
        };
    else
        EnterNextDay(next);
    Kestrel::Game::Notify(ZephEventType::CV_UI_MOTION, std::vector<std::any>{MotionUI::插画关闭, true});
    if (AIService* crowd = AIService::sInstance.Get()) crowd->DeactiveAllAi();
}

void TrackMgr::EnterNextDay(EDay next) {
    // The day has to be set first, because the start index is read from the configuration it
    // loads.
    SetCurrentDay(next, true);
    Accept(taskConfig->startIndex);
}

void TrackMgr::UpdateRoleTip() const {
    TaskInfo("检查角色任务");
    // A set lists a role with several runnable tasks once. An empty set is sent as well, which
    // tells the HUD that no role has a task to run.
    Engine::HashSet<int32_t> roles;
    for (const auto& task : tasks)
        if (task->evt && ZephHelper::IsRole(task->evt->characterId) && task->IsRunnable())
            roles.Add(task->evt->characterId);
    Kestrel::Game::Notify(ZephEventType::CV_DISPLAY_ROLELIST, std::move(roles));
}

bool TrackMgr::CheckRoleTask(int32_t characterId) const {
    // There is no IsRole test here, unlike in UpdateRoleTip, so the answer covers other characters
    // that tasks wait on too.
    for (const auto& task : tasks)
        if (task->evt && task->evt->characterId == characterId && task->IsRunnable()) return true;
    return false;
}

void TrackMgr::AddNPCTask(int32_t taskId, bool checkDialogAchievement) {
    // The talk is marked busy before the save is consulted, so AllowNPCTask refuses it until the
    // mark is removed, whether or not the talk was recorded earlier.
    npcTaskSet.insert(taskId);
    SaveService& saves = SaveService::Instance();
    SystemSave& system = saves.SystemSave();
    // The talk is entered in the system save even when checkDialogAchievement is false; that flag
    // only holds back the save request and the achievement below.
    if (!system.AddNPCDialogTask(taskId) || !checkDialogAchievement) return;
    saves.saveSystemFlag = true;
    // With 19 talks recorded nothing is reported; the 20th meets kPassersbyTalks. An achievement
    // that is already open is not reported again.
    if (!system.CheckAchievementOpen(kTalkedWithAllPassersby) && system.npcDialogTaskSet.Count() >= kPassersbyTalks)
        saves.UpdateAchievement(kTalkedWithAllPassersby, true);
}

}  // namespace Zeph
