// Whether a task may run: its preconditions on the day's tasks and its conditions on the story state,
// judged in list order, some kinds deciding at once.

#include <gtest/gtest.h>

#include <functional>

#include "story/tasks/StoryFixture.h"

namespace StoryTest {
namespace {

// Builds one condition of a given kind and lets a callback fill in the members which that kind
// reads. The tests hang such conditions, or needs on other tasks, on a task and ask CheckPre,
// which answers without running the task. Order is part of what is tested: a cake condition placed
// behind another one shows by its effect on the answer whether the list was read that far. The
// answer also depends on the system save, the finished tasks and the tracker's NPC tasks, so the
// tests change these between calls.
std::shared_ptr<TaskCondition> Cond(ECountOperation kind, const std::function<void(TaskCondition&)>& set = {}) {
    auto c = std::make_shared<TaskCondition>();
    c->eCountOperation = kind;
    if (set) set(*c);
    return c;
}

// One row of the table: state prepares a new system save and may be left empty, which judges the
// conditions against the save's defaults.
struct Case {
    const char* name;
    std::function<void(SystemSave&)> state;
    std::vector<std::shared_ptr<TaskCondition>> conditions;
    bool expected;
};

class TaskConditionsTest : public StoryFixture {};

TEST_F(TaskConditionsTest, ConditionsAreJudgedInOrderAndSomeKindsDecideAtOnce) {
    // Serves as a probe behind other conditions. 奶油小方 does not match a new save, so a true answer
    // with it in second place means that the list was decided before it; 没有 does match, so a false
    // answer comes from the condition in front.
    const auto cake = [](ECakeType t) { return Cond(ECountOperation::蛋糕, [t](auto& c) { c.eCakeType = t; }); };
    const auto journal = Cond(ECountOperation::手帐, [](auto& c) { c.eNoteBookDay = ENoteBookDay::D4; });
    const auto affection = [](EOperator op, int32_t num) {
        return Cond(ECountOperation::Teodra好感度, [=](auto& c) {
            c.countOperator = op;
            c.num = num;
        });
    };
    const auto readJournal = [](SystemSave& s) { s.noteBookReaded.Add(ENoteBookDay::D4); };
    const Case cases[] = {
        {"no conditions", {}, {}, true},
        {"read journal first decides before a cake mismatch", readJournal, {journal, cake(ECakeType::奶油小方)}, true},
        {"a cake mismatch first fails", readJournal, {cake(ECakeType::奶油小方), journal}, false},
        {"a cake match goes on", [](SystemSave& s) { s.cakeCount = 2; }, {cake(ECakeType::抹茶红豆卷)}, true},
        {"affection operator 4 imposes nothing", {}, {affection(EOperator::等于, 99), cake(ECakeType::没有)}, true},
        {"affection >= decides at once",
         [](SystemSave& s) { s.teodraHaoGanDu = 5; },
         {affection(EOperator::大于等于, 5), cake(ECakeType::奶油小方)},
         true},
        {"affection < fails at once", [](SystemSave& s) { s.teodraHaoGanDu = 5; }, {affection(EOperator::小于, 5)}, false},
        {"an unheard broadcast fails at once",
         {},
         {Cond(ECountOperation::收音机, [](auto& c) { c.eRadioDay = ERadioDay::D2; }), cake(ECakeType::没有)},
         false},
        {"a yes-no counter compares 0 and 1",
         [](SystemSave& s) { s.phone = 1; },
         {Cond(ECountOperation::打电话, [](auto& c) { c.eBool = EBool::是; })},
         true},
        {"topics above 100 always count as held",
         {},
         {Cond(ECountOperation::获得话题, [](auto& c) {
             // The new save holds no topic 150, so the true answer comes from the id being above
             // 100 and not from the save.
             c.topicId = 150;
             c.needAcquired = true;
         })},
         true},
        {"a record not held fails",
         {},
         {Cond(ECountOperation::获得日志, [](auto& c) {
             // Nothing adds record 1 to the new save, so asking for it to be held must fail.
             c.recordId = 1;
             c.needAcquired = true;
         })},
         false},
        {"reasoning not met on a day without reasoning is false",
         {},
         {Cond(ECountOperation::判断推理条件, [](auto& c) { c.eMeet = EMeet::不满足; })},
         false},
        {"reasoning met on a day without reasoning is true",
         {},
         {Cond(ECountOperation::判断推理条件, [](auto& c) { c.eMeet = EMeet::满足; })},
         true},
        {"the card game without its switch is false", {}, {Cond(ECountOperation::判断卡牌游戏可执行)}, false},
        {"an unknown kind is no test", {}, {Cond(static_cast<ECountOperation>(55))}, true},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new save for each row keeps the cake, affection or journal of an earlier row from
        // deciding a later one.
        Saves().systemSave = std::make_shared<SystemSave>();
        if (c.state) c.state(*Saves().systemSave);
        const auto task = AddTask(200100);
        // Replaces the whole list, keeping the order of the row, on which the answer depends.
        task->conditionList.assign(c.conditions.begin(), c.conditions.end());
        EXPECT_EQ(task->CheckPre(), c.expected);
    }
}

TEST_F(TaskConditionsTest, PreconditionsCountOnlyTasksOfTheDay) {
    StartGame();
    const auto before = AddTask(200101);
    const auto task = AddTask(200102);
    auto need = std::make_shared<PreTaskNeed>();
    need->taskID = 200101;
    need->stateNeed = true;
    auto stranger = std::make_shared<PreTaskNeed>();
    stranger->taskID = 300999;  // neither of the day nor of the shared groups
    stranger->stateNeed = true;
    // The unknown id stands first. If it counted as unfinished, the check would stop there and the
    // message about 200101 below would not appear.
    task->pre = {stranger, need};

    EXPECT_FALSE(task->CheckPre());
    EXPECT_EQ(Count("前置任务 : 任务200101状态:True - 不满足"), 1);
    proxy->AddFinishTask(200101);
    EXPECT_TRUE(task->CheckPre()) << "the unknown id is skipped, the finished one holds";
    // The need is turned round: 200101 must now be unfinished, but it was finished above, so the
    // same list fails again.
    need->stateNeed = false;
    EXPECT_FALSE(task->CheckPre());
    EXPECT_EQ(Count("前置任务 : 任务200101状态:False - 不满足"), 1);
}

TEST_F(TaskConditionsTest, AnNpcTalkInProgressHoldsItsTaskBack) {
    const auto task = AddTask(20050);
    // The cake does not match, so the check can be true just because the NPC condition in front of
    // it ends the judging.
    task->conditionList = {Cond(ECountOperation::判断Npc任务可执行), Cond(ECountOperation::蛋糕, [](auto& c) {
                               c.eCakeType = ECakeType::奶油小方;
                           })};
    EXPECT_TRUE(task->CheckPre()) << "decided at once, the cake is not looked at";
    // While 20050 is among the tracker's NPC tasks the same condition answers false, and taking it
    // out restores the first answer; the task itself is not changed in between.
    tracker->AddNPCTask(20050, false);
    EXPECT_FALSE(task->CheckPre());
    tracker->RemoveNPCTask(20050);
    EXPECT_TRUE(task->CheckPre());
}

}  // namespace
}  // namespace StoryTest
