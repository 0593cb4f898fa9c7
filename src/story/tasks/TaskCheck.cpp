// Whether a task may run: its preconditions on other tasks of the day and its conditions on the story
// state.

#include <optional>

#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "story/GameFacade.h"
#include "story/tasks/Task.h"
#include "story/tasks/TaskLog.h"
#include "story/tasks/TrackMgr.h"

namespace Zeph {

namespace {

int32_t AsInt(bool b) { return b ? 1 : 0; }

// Equality decides between the pairs: 5 against 5 holds for 大于等于 and fails for 大于. An operator
// outside the four lets the check pass.
bool Compare(int32_t value, EOperator op, int32_t num) {
    switch (op) {
        case EOperator::大于等于: return value >= num;
        case EOperator::小于等于: return value <= num;
        case EOperator::大于: return value > num;
        case EOperator::小于: return value < num;
        default: return true;
    }
}

// Every answer topic of every question of the day's reasoning is held; a day without reasoning counts.
bool ReasoningMet(const SceneProxy* proxy) {
    if (!proxy) return true;
    const auto config = proxy->GetReasoningDataNow();
    const SaveService& saves = SaveService::Instance();
    for (const auto& part : config->parts) {
        if (!part) continue;
        for (const auto& question : part->reasoningQuestions) {
            if (!question) continue;
            // A question without answer topics asks for nothing; a single answer topic not held
            // fails the whole reasoning.
            for (const auto& topic : question->reasoningTopicList)
                if (topic && topic->isAnswer && !saves.CheckTopicAcquired(static_cast<uint32_t>(topic->topicId)))
                    return false;
        }
    }
    return true;
}

// The card of the task's character can still be won.
bool CardGameOpen(const Task& task) {
    // Missing setup, a disabled card game or a task without an event record closes the game before
    // the character row is looked up.
    if (!ZephConfig::setupConfig || !ZephConfig::setupConfig->allowCardGame || !task.evt) return false;
    const auto row = TableService::GetCharacterTable(static_cast<uint32_t>(task.evt->characterId));
    return row && !SaveService::Instance().CheckCard(static_cast<int32_t>(row->cardId));
}

// The outcome of one condition. With compare set, equal numbers let the check go on and different
// ones fail it; with decided set, that value is the result; with neither, the condition has no
// effect.
struct Verdict {
    // A counter of the saved state the condition compares with its expected value.
    std::optional<std::pair<int32_t, int32_t>> compare;
    // The condition decides the check by itself.
    std::optional<bool> decided;
};

// Turns one condition into a Verdict and leaves its weight to CheckPre. A balloon counter of 1
// against an expected 1 gives an equal pair, so the next condition is looked at.
Verdict Judge(const TaskCondition& c, const Task& task, const SceneProxy* proxy, const TrackMgr* tracker) {
    const SaveService& saves = SaveService::Instance();
    const SystemSave& s = *saves.systemSave;
    // The number of eBool, used by the kinds that have no expected value of their own.
    const int32_t expected = static_cast<int32_t>(c.eBool);
    switch (c.eCountOperation) {
        case ECountOperation::蛋糕: return {{{s.cakeCount, static_cast<int32_t>(c.eCakeType)}}, {}};
        case ECountOperation::有香肠: return {{{s.sausageCount, expected}}, {}};
        case ECountOperation::台灯: {
            // Without scene data the lamp counts as state 0.
            const int32_t lamp = proxy && proxy->saveData ? proxy->saveData->lampState : 0;
            return {{{lamp, static_cast<int32_t>(c.eLampState)}}, {}};
        }
        case ECountOperation::上厕所:
            return {{{static_cast<int32_t>(s.ToiletTime()), static_cast<int32_t>(c.eToiletTime)}}, {}};
        case ECountOperation::打小混混: return {{{s.hitRugue, expected}}, {}};
        case ECountOperation::借钱: return {{{s.lendMoney, expected}}, {}};
        case ECountOperation::打电话: return {{{s.phone, expected}}, {}};
        case ECountOperation::手帐: return {{}, s.CheckNoteBookDay(c.eNoteBookDay)};
        case ECountOperation::有气球: return {{{s.balloon, expected}}, {}};
        case ECountOperation::有生日蛋糕: return {{{s.birthdayCake, expected}}, {}};
        case ECountOperation::D11互动猫: return {{{s.catInteractive, expected}}, {}};
        case ECountOperation::结局: return {{{s.outCome, static_cast<int32_t>(c.eOutCome)}}, {}};
        case ECountOperation::Teodra好感度:
            // An operator number above 3 leaves the condition without effect and does not reach
            // Compare.
            if (static_cast<int32_t>(c.countOperator) > 3) return {};
            return {{}, Compare(s.teodraHaoGanDu, c.countOperator, c.num)};
        case ECountOperation::收音机: return {{}, s.CheckRadioDay(c.eRadioDay)};
        case ECountOperation::获得话题:
            return {{{AsInt(saves.CheckTopicAcquired(static_cast<uint32_t>(c.topicId))), AsInt(c.needAcquired)}}, {}};
        case ECountOperation::获得日志:
            return {{{AsInt(saves.CheckRecordAcquired(static_cast<uint32_t>(c.recordId))), AsInt(c.needAcquired)}},
                    {}};
        case ECountOperation::判断推理条件: {
            const bool met = ReasoningMet(proxy);
            // A setting other than 满足 wants the reasoning still unmet, so the result is turned
            // round.
            return {{}, c.eMeet == EMeet::满足 ? met : !met};
        }
        case ECountOperation::判断Maelis全日志: return {{{AsInt(saves.CheckMaelisAllLog()), expected}}, {}};
        case ECountOperation::判断Teodra全日志: return {{{AsInt(saves.CheckTeodraAllLog()), expected}}, {}};
        case ECountOperation::判断Maelis或Teodra全日志:
            return {{{AsInt(saves.CheckOneGirlEnding()), expected}}, {}};
        case ECountOperation::判断MaelisTE全话题: return {{{AsInt(saves.CheckMaelisTEAllTopic()), expected}}, {}};
        // Without a tracker nothing can refuse the task, so it is allowed.
        case ECountOperation::判断Npc任务可执行: return {{}, !tracker || tracker->AllowNPCTask(task.tid)};
        case ECountOperation::判断卡牌游戏可执行: return {{}, CardGameOpen(task)};
        // A kind not handled above, None among them, holds nothing back.
        default: return {};
    }
}

}  // namespace

// Takes the preconditions in list order, then the conditions in theirs, and stops at the first one
// that settles the result. A task that gets through both lists may run.
bool Task::CheckPre() const {
    const TrackMgr* tracker = GameFacade::GetTrackMgr();
    const SceneProxy* proxy = tracker ? tracker->sceneProxy.get() : nullptr;
    // Only tasks of the day and of the shared groups are checked; any other id is no precondition.
    for (const auto& need : pre) {
        // Without a tracker there is no task list to ask, so the preconditions are passed over.
        if (!need || !tracker) continue;
        const auto it = tracker->taskDic.find(need->taskID);
        if (it == tracker->taskDic.end()) continue;
        // With no scene data the other task counts as unfinished: a need for finished fails, a
        // need for unfinished holds.
        const bool finished = proxy && proxy->saveData && proxy->CheckFinishTask(need->taskID);
        if (finished != need->stateNeed) {
            TaskInfo("前置任务 : " + it->second->tname + "状态:" + (need->stateNeed ? "True" : "False") + " - 不满足");
            return false;
        }
    }
    for (const auto& condition : conditionList) {
        if (!condition) continue;
        const Verdict v = Judge(*condition, *this, proxy, tracker);
        // Ends the whole check, also when the answer is true, so conditions listed after a
        // deciding one are not looked at. A comparison that has to count must stand before it in
        // conditionList.
        if (v.decided) return *v.decided;
        if (v.compare && v.compare->first != v.compare->second) return false;
    }
    return true;
}

}  // namespace Zeph
