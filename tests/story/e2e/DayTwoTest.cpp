// The sample story's second day, headless, from a new game through day one (FirstDayPlay) to day two's
// night (DayTwoPlay), along each of its branches: the clues gathered, the reasoning answered and the trial
// passed cleanly; the same with a wrong thought picked in the trial, which sends her the long way round
// (both with the mouse alone); and, with the pad, the uncle asked before the walkman was found, so the
// reasoning lacks an answer and is given up. Each branch goes through the park and its own tasks, saves its
// own plot nodes, and ends in the night that asks for the next day. Nothing on the way is logged as an
// error.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "story/e2e/DayTwoPlay.h"
#include "story/e2e/FirstDayPlay.h"
#include "story/e2e/PlayFixture.h"

namespace StoryTest {
namespace {

using StoryPlay::DayTwoPlay;
using StoryPlay::FirstDayPlay;
using StoryPlay::InputKind;

enum class Way { Clean, WrongThought, GivenUp };

struct Branch {
    const char* name;
    Way way;
    InputKind kind;
    // The tasks run from the morning's door on, in order.
    std::vector<std::string> ran;
    std::set<int32_t> nodes;
    std::set<int32_t> records;
    std::vector<EGameMap> maps;
};

constexpr int32_t kNotebook = 91;
const std::set<int32_t> kDayTwoNodes = {5, 6, 7, 8, 9};
const std::set<int32_t> kDayTwoRecords = {6, 7, 8};

class DayTwoTest : public PlayFixture, public ::testing::WithParamInterface<Branch> {
protected:
    // The day's tasks run so far, from its first on.
    std::vector<std::string> Ran() const {
        std::vector<std::string> ran = Lines("执行任务 : ");
        const auto morning = std::find(ran.begin(), ran.end(), "找猫_出门");
        return {morning, ran.end()};
    }
    std::set<int32_t> SavedNodes() const {
        std::set<int32_t> nodes;
        for (const std::string& node : Lines("游戏标记存档-第二天/")) nodes.insert(std::stoi(node));
        return nodes;
    }
    void Step(const std::string& missed) {
        ASSERT_EQ(missed, "");
        maps.push_back(MapMgr::nowMapId);
    }

    DayTwoPlay play{*engine, GetParam().kind};
    std::vector<EGameMap> maps;
};

TEST_P(DayTwoTest, DayTwoPlaysThroughItsBranchToTheNight) {
    const Branch& branch = GetParam();
    ASSERT_EQ(FirstDayPlay(*engine, branch.kind).PlayThrough(), "");
    ASSERT_EQ(Saves().CurrentDay(), EDay::第二天);

    ASSERT_NO_FATAL_FAILURE(Step(play.GoOut()));
    ASSERT_NO_FATAL_FAILURE(Step(play.GoToThePark()));
    if (branch.way != Way::GivenUp) {
        ASSERT_NO_FATAL_FAILURE(Step(play.LookAtTheWalkman()));
    }
    ASSERT_NO_FATAL_FAILURE(Step(play.AskTheUncle()));
    EXPECT_EQ(Saves().CheckTopicAcquired(kNotebook), branch.way != Way::GivenUp)
        << "the reasoning's last answer";
    if (branch.way == Way::GivenUp) {
        ASSERT_NO_FATAL_FAILURE(Step(play.GiveUpTheReasoning()));
    } else {
        ASSERT_NO_FATAL_FAILURE(Step(play.AnswerTheReasoning()));
        ASSERT_NO_FATAL_FAILURE(Step(play.PassTheTrial(branch.way == Way::WrongThought)));
    }
    ASSERT_NO_FATAL_FAILURE(Step(play.ToTheNight()));

    EXPECT_EQ(maps, branch.maps);
    EXPECT_EQ(Ran(), branch.ran);
    std::set<int32_t> records;
    for (const int32_t record : kDayTwoRecords)
        if (Saves().CheckRecordAcquired(record)) records.insert(record);
    EXPECT_EQ(records, branch.records);

    // Each node the branch passed is open and has its slot; the others have neither.
    EXPECT_EQ(SavedNodes(), branch.nodes);
    engine->Step(10);
    for (const int32_t node : kDayTwoNodes) {
        const bool passed = branch.nodes.contains(node);
        EXPECT_EQ(Opened(node), passed) << node;
        EXPECT_EQ(Slot(node) != nullptr, passed) << node;
    }

    // The night asks for day three, whose morning (the last task run above) builds the main street once
    // its opening narration is read.
    EXPECT_EQ(Count("进入第三天"), 1);
    EXPECT_EQ(Saves().CurrentDay(), EDay::第三天);
    ASSERT_EQ(play.PlayMovies(), "");
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

using M = EGameMap;

INSTANTIATE_TEST_SUITE_P(
    EachBranch, DayTwoTest,
    ::testing::Values(
        Branch{"CluesGatheredTrialClean",
               Way::Clean,
               InputKind::Mouse,
               {"找猫_出门", "找猫_去公园", "找猫_长椅随身听", "找猫_问大叔", "找猫_推理", "找猫_试炼",
                "找猫_手帐", "找猫_直奔候车棚", "找猫_找到墨墨", "找猫_入夜", "雨停_清晨"},
               {5, 6, 9},
               {6},
               {M::主街道, M::公园, M::公园, M::公园, M::公园, M::公园, M::家}},
        Branch{"CluesGatheredWrongThoughtInTheTrial",
               Way::WrongThought,
               InputKind::Mouse,
               {"找猫_出门", "找猫_去公园", "找猫_长椅随身听", "找猫_问大叔", "找猫_推理", "找猫_试炼",
                "找猫_手帐", "找猫_绕远路", "找猫_找到墨墨", "找猫_入夜", "雨停_清晨"},
               {5, 6, 8, 9},
               {6, 8},
               {M::主街道, M::公园, M::公园, M::公园, M::公园, M::公园, M::家}},
        Branch{"UncleAskedBeforeTheWalkmanReasoningGivenUpWithThePad",
               Way::GivenUp,
               InputKind::Gamepad,
               {"找猫_出门", "找猫_去公园", "找猫_问大叔", "找猫_推理", "找猫_放弃", "找猫_空手而归",
                "找猫_入夜", "雨停_清晨"},
               {5, 6, 7},
               {7},
               {M::主街道, M::公园, M::公园, M::公园, M::家}}),
    [](const ::testing::TestParamInfo<Branch>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace StoryTest
