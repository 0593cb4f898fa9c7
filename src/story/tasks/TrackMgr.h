#pragma once
// The story task tracker: knows the current story day, which tasks exist today and which are active,
// accepts, finishes and chains them, turns a finished task into one movie, moves on to the next day and
// keeps the NPC talks busy on the current map. A sub-manager of the story hub; main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Enums.h"
#include "engine/reflect/Containers.h"
#include "story/SubMgr.h"
#include "story/movies/EventData.h"
#include "story/tasks/TaskConfig.h"

namespace Zeph {

class SaveData;
class TempMapData;

class TrackMgr : public SubMgr {
public:
    // Starts the story on the game scene's first frame: afresh, or from the save the scene was given.
    void OnFirstFrame() override;

    // Enters a day: its tasks and the shared groups' tasks become the day's, the card-game tasks are
    // accepted afresh when clearTask is set.
    void SetCurrentDay(EDay day, bool clearTask);
    // Makes the save's open tasks active again; they wait on their events without acting anew. Then the
    // saved map is rebuilt and the tasks after the saving one are accepted.
    void LoadSave(const SaveData& saveData);
    // Once the saved map stands again: its shown objects come back and the saving task's next tasks start.
    void ResumeSave(const TempMapData& origin, int32_t lastTaskId);
    // Makes a task of the day active and gets it ready; an id that is not one does nothing.
    void Accept(int32_t tid, bool addObserver = true, bool needCheckPre = true);
    // The task is done: it is recorded as finished and its movies play, its completion at their end.
    void Finish(const std::shared_ptr<Task>& task);
    // Accepts the tasks that follow a finished one.
    void NextTask(const Task& task);
    void GiveUp(Task& task);
    // A task of the day by id; its countdown, if any, is stopped first.
    void GiveUp(int32_t tid);
    // Gives up the active tasks waiting on a player event of that lifetime; None: all of them.
    void ClearAllTask(EPlayerEvtLifeRange range);
    // Moves on to the next day, behind the next-day card from day two on.
    void NextDay();

    bool IsContantTask(int32_t tid) const;
    Engine::HashSet<int32_t> GetAllTaskId() const;
    // Tells the HUD which roles have a task that may run now.
    void UpdateRoleTip() const;
    bool CheckRoleTask(int32_t characterId) const;
    bool AllowNPCTask(int32_t taskId) const { return !npcTaskSet.contains(taskId); }
    void AddNPCTask(int32_t taskId, bool checkDialogAchievement);
    void RemoveNPCTask(int32_t taskId) { npcTaskSet.erase(taskId); }
    void ClearNPCTask() { npcTaskSet.clear(); }

    // The movie of that name from the data asset folder, through the data-file table when data files are
    // on (a name the table lacks is logged and read from its folder). Never null: a movie that cannot be
    // read is logged and reads as an empty movie.
    // `log` changes nothing.
    static std::shared_ptr<EventData> ImportEvent(const std::string& name, bool log);
    // Writes a movie under the local data folder: an authoring aid.
    static void ExportEvent(const EventData& movieData, const std::string& exportName);
    // The movie a draw r (0 <= r < the sum of the weights) picks: the first whose running sum of weights
    // passes r. Null when the movies weigh nothing.
    static std::shared_ptr<RandomMov> ChooseRandomMov(const Engine::List<std::shared_ptr<RandomMov>>& movies,
                                                      int32_t r);

    // The tasks of the current day and of the three shared groups, by id.
    std::unordered_map<int32_t, std::shared_ptr<Task>> taskDic;
    // The active tasks, in acceptance order.
    std::vector<std::shared_ptr<Task>> tasks;
    std::shared_ptr<TaskConfig> taskConfig = std::make_shared<TaskConfig>();
    // NPC talks whose speech bubble runs on the current map.
    std::unordered_set<int32_t> npcTaskSet;

private:
    // A new save of the day goes live and the day's start task is accepted.
    void StartFresh(EDay day);
    void AddDayTasks(EDay day, bool acceptEach);
    void EnterNextDay(EDay next);
};

}  // namespace Zeph
