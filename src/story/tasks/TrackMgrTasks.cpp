// Which tasks are active: accepting, giving up and chaining them.

#include <algorithm>

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "engine/log/Log.h"
#include "story/tasks/TaskLog.h"
#include "story/tasks/TrackMgr.h"

namespace Zeph {

// An unknown tid is ignored without a log line. NextTask comes through here too, so a chained id
// that is not in taskDic simply starts nothing.
void TrackMgr::Accept(int32_t tid, bool addObserver, bool needCheckPre) {
    const auto it = taskDic.find(tid);
    if (it == taskDic.end()) return;
    // A shared pointer of its own keeps the task alive to the end of the call, whatever GiveUp or
    // Preprocess does to the active list.
    const std::shared_ptr<Task> task = it->second;
    // Accepted again, it starts over: its observer is registered once, not twice.
    if (IsContantTask(tid)) {
        TaskInfo("------再次接受任务 : " + task->tname);
        GiveUp(*task);
    } else {
        TaskInfo("------接受任务 : " + task->tname);
    }
    // The task joins the list before Preprocess runs, so code reached from there already finds it
    // active.
    tasks.push_back(task);
    task->Preprocess(addObserver, needCheckPre);
    if (task->evt && ZephHelper::IsRole(task->evt->characterId)) UpdateRoleTip();
}

void TrackMgr::NextTask(const Task& task) {
    // A copy: accepting may change the list (a topic loop appends to it).
    const std::vector<int32_t> next(task.next.begin(), task.next.end());
    for (const int32_t id : next) Accept(id);
}

// The task is matched by address, not by tid. One that is not in the list is still unregistered,
// and nothing is erased.
void TrackMgr::GiveUp(Task& task) {
    TaskInfo("------放弃任务 : " + task.tname);
    task.UnRegister();
    const auto it = std::find_if(tasks.begin(), tasks.end(), [&](const auto& t) { return t.get() == &task; });
    if (it != tasks.end()) tasks.erase(it);
}

void TrackMgr::GiveUp(int32_t tid) {
    const auto it = taskDic.find(tid);
    if (it == taskDic.end()) {
        Engine::Log::Error("TrackMgr: task " + std::to_string(tid) + " to give up is not a task of the day");
        return;
    }
    // The timer stop is sent from this overload alone; Accept and ClearAllTask call the other one
    // directly and do not send it.
    if (it->second->HasWaitTime()) Kestrel::Game::Notify(ZephEventType::CV_TIMER_STOP);
    GiveUp(*it->second);
}

void TrackMgr::ClearAllTask(EPlayerEvtLifeRange range) {
    // GiveUp erases from tasks, so the loop walks a copy, whose shared pointers also keep each
    // task alive. It runs backwards: the latest accepted goes first.
    const std::vector<std::shared_ptr<Task>> active = tasks;
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        Task& task = **it;
        // None acts as a wildcard for the range, but tasks without a player event stay active even
        // then.
        if (task.HasPlayerEvent() && (range == EPlayerEvtLifeRange::None || task.evt->lifeRange == range))
            GiveUp(task);
    }
}

bool TrackMgr::IsContantTask(int32_t tid) const {
    return std::any_of(tasks.begin(), tasks.end(), [tid](const auto& t) { return t->tid == tid; });
}

Engine::HashSet<int32_t> TrackMgr::GetAllTaskId() const {
    Engine::HashSet<int32_t> ids;
    for (const auto& task : tasks) ids.Add(task->tid);
    return ids;
}

}  // namespace Zeph
