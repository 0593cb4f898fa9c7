#pragma once
// A story task: when it may run, what starts it, which movies it plays when it finishes and what
// finishing it changes. Every task in the task file is a NormalTask.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "engine/reflect/Types.h"
#include "story/movies/ClonableObject.h"
#include "story/tasks/JustWaitTime.h"
#include "story/tasks/PlayMovieByDay.h"
#include "story/tasks/PlayerEvent.h"
#include "story/tasks/PreTaskNeed.h"
#include "story/tasks/RandomMov.h"
#include "story/tasks/SpecMov.h"
#include "story/tasks/TaskCondition.h"
#include "story/tasks/TaskEnums.h"
#include "story/tasks/TopicChoose.h"

namespace Zeph {

// Held by std::shared_ptr (the task file's reader makes every task so): a task registers itself as the
// observer of its player event.
class Task : public ClonableObject, public std::enable_shared_from_this<Task> {
public:
    // Its topic choice points back at it.
    static constexpr bool kBackReferenced = true;

    // Unique over the whole file: the days share one id space.
    int32_t tid = 0;
    std::string tname;  // for log lines
    Engine::List<std::shared_ptr<PreTaskNeed>> pre;
    Engine::List<std::shared_ptr<TaskCondition>> conditionList;
    // Null, or a characterId of 0: no player event runs the task.
    std::shared_ptr<PlayerEvent> evt;
    std::shared_ptr<TopicChoose> choose;
    // Null, or a delaytime of 0: no wait.
    std::shared_ptr<JustWaitTime> waittime;
    Engine::List<std::shared_ptr<SpecMov>> SpeMovs;
    std::shared_ptr<PlayMovieByDay> playMovieByDay;
    Engine::List<std::shared_ptr<RandomMov>> RandomMovs;
    // None: finishing does not first send the player to another map.
    EGameMap toMapId = EGameMap::None;
    // Handed to a bus-boarding movie.
    int32_t nextTid = -1;
    ETaskSaveType saveType = ETaskSaveType::None;
    // Plot-tree node, and save slot, opened on finishing; 0 or less: none.
    int32_t plotId = 0;
    ECountOperation countOperation = ECountOperation::None;
    EAchievement achievement = EAchievement::None;
    Engine::List<int32_t> recordIdList;
    Engine::List<int32_t> next;  // accepted on finishing
    Engine::List<int32_t> givs;  // given up on finishing
    bool loop = false;
    int32_t group = 0;  // the authoring tool's grouping; not read at run time
    int32_t countValue = 0;

    // Gets an accepted task ready: it waits on its player event, opens its topic choice, waits for its
    // countdown or is achieved at once.
    void Preprocess(bool addObserver, bool needCheckPre);
    // Its preconditions on other tasks of the day, then its conditions on the story state.
    bool CheckPre() const;
    // Runs the task when it is still active and may run; a task leading to another map asks first.
    void Achieve(bool needCheckPre);
    // What a player event, or a countdown running out, calls.
    void Achieve() { Achieve(true); }
    // The player picked topicId of the task's topic choice: the task finishes and curTid follows.
    virtual void AchieveByChoose(int32_t topicId, int32_t curTid, int32_t nextTid);
    // What finishing changes: records, counters, the next tasks, the plot node, the save.
    virtual void Addition();
    // The task stops waiting on its player event.
    void UnRegister();
    // Ends the countdown panel's wait early.
    void StopTimer() const;

    // A player event with a character: the task waits on it.
    bool HasPlayerEvent() const { return evt && evt->characterId != 0; }
    bool HasWaitTime() const { return waittime && waittime->delaytime != 0; }
    // Without preconditions and conditions, or they hold.
    bool IsRunnable() const { return (pre.empty() && conditionList.empty()) || CheckPre(); }

    // The authoring tool's flag; not read at run time.
    bool IsHide() const { return isHide_; }
    void SetIsHide(bool value) { isHide_ = value; }

    const Engine::ClassInfo& GetClassInfo() const override = 0;

    static const Engine::ClassInfo& StaticClass();

private:
    bool isHide_ = true;
};

}  // namespace Zeph
