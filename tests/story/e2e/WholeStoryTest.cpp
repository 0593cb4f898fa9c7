// The sample story played whole, headless, from a fresh boot with one kind of input alone (the play is
// WholeStoryPlay): the title's new game, day one, day two through the park and its reasoning, day three's
// wrong answer to the game over and back to the title; then the title's continue opens the plot tree,
// which loads day two's node saved at the uncle's account, and the story goes on from there through the
// rest of day two and day three to the good ending and the title again. Between the steps: the scenes
// changed to, the tasks run, the topics and records gained, the nodes saved with their slots, the
// settings written, and nothing logged as an error. Played twice, each from a fresh persistent folder,
// the log is the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/saves/SaveFiles.h"
#include "engine/render/Renderer.h"
#include "story/e2e/PlayFixture.h"
#include "story/e2e/WholeStoryPlay.h"
#include "world/characters/RoleCharacter.h"

namespace StoryTest {
namespace {

using StoryPlay::WholeStoryPlay;

constexpr uint32_t kNotebook = 91;
constexpr uint32_t kPawTopic = 3021;
constexpr int32_t kFoundInky = 6, kEmptyHanded = 7, kLongWayRound = 8;

// The tasks day two runs from the morning's door to the next morning: the way of a player who answers the
// reasoning and passes the trial cleanly, and of one who gives it up.
const std::vector<std::string> kAnswered = {"找猫_出门",   "找猫_去公园",    "找猫_长椅随身听", "找猫_问大叔",
                                            "找猫_推理",   "找猫_试炼",      "找猫_手帐",       "找猫_直奔候车棚",
                                            "找猫_找到墨墨", "找猫_入夜",     "雨停_清晨"};
const std::vector<std::string> kGivenUp = {"找猫_出门", "找猫_去公园", "找猫_问大叔", "找猫_推理",
                                           "找猫_放弃", "找猫_空手而归", "找猫_入夜", "雨停_清晨"};
// From the uncle's node on: the wrong thought's long way round, or given up again.
const std::vector<std::string> kAnsweredAgain = {"找猫_推理",     "找猫_试炼", "找猫_手帐", "找猫_绕远路",
                                                 "找猫_找到墨墨", "找猫_入夜", "雨停_清晨"};
const std::vector<std::string> kGivenUpAgain = {"找猫_推理", "找猫_放弃", "找猫_空手而归", "找猫_入夜",
                                                "雨停_清晨"};

// The roles on the map whose figure shows: some picture of its model is drawn, besides the shadows.
std::set<int32_t> DrawnRoles() {
    std::set<int32_t> drawn;
    const MapMgr* maps = GameFacade::GetMapMgr();
    if (!maps || !maps->nowMapTrans) return drawn;
    for (const RoleCharacter* role :
         maps->nowMapTrans->GetSceneObject().GetComponentsInChildren<RoleCharacter>()) {
        const Engine::Transform* model = role->GetTransform().Find("Model");
        if (!model) continue;
        for (const Engine::Renderer* picture :
             model->GetSceneObject().GetComponentsInChildren<Engine::Renderer>())
            if (picture->IsActiveAndEnabled() && picture->GetSceneObject().Name() != "阴影")
                drawn.insert(role->CharacterId());
    }
    return drawn;
}

class WholeStoryTest : public PlayFixture, public ::testing::WithParamInterface<PlayRun> {
protected:
    // The tasks run since the last call.
    std::vector<std::string> RanSince() {
        const std::vector<std::string> ran = Lines("执行任务 : ");
        std::vector<std::string> since(ran.begin() + static_cast<std::ptrdiff_t>(ranBefore), ran.end());
        ranBefore = ran.size();
        return since;
    }
    // The nodes saved on that day so far, in order.
    std::vector<int32_t> Saved(const std::string& day) const {
        std::vector<int32_t> nodes;
        for (const std::string& node : Lines("游戏标记存档-" + day + "/")) nodes.push_back(std::stoi(node));
        return nodes;
    }
    std::set<int32_t> Records() const {
        std::set<int32_t> records;
        for (const int32_t record : {kFoundInky, kEmptyHanded, kLongWayRound})
            if (Saves().CheckRecordAcquired(record)) records.insert(record);
        return records;
    }

    WholeStoryPlay play{*engine, std::get<0>(GetParam())};
    size_t ranBefore = 0;
};

TEST_P(WholeStoryTest, ThroughTheGameOverBackToDayTwoAndOnToTheGoodEnding) {
    const bool answers = play.Answers();

    ASSERT_EQ(play.DayOne(), "");
    EXPECT_TRUE(StoryPlay::StoryPlayer::InScene("GameScene"));
    EXPECT_EQ(Saved("第一天"), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_EQ(Saves().CurrentDay(), EDay::第二天);
    EXPECT_TRUE(Saves().CheckCard(1)) << "the duel won";
    const int settingsSaves = Count("游戏系统存档成功");
    EXPECT_GT(settingsSaves, 0) << "the settings are written as the maps change";
    RanSince();

    ASSERT_EQ(play.DayTwo(), "");
    EXPECT_EQ(Saves().CheckTopicAcquired(kNotebook), answers) << "the walkman's note";
    EXPECT_EQ(RanSince(), answers ? kAnswered : kGivenUp);
    EXPECT_EQ(Records(), answers ? std::set<int32_t>{kFoundInky} : std::set<int32_t>{kEmptyHanded});
    EXPECT_EQ(Saved("第二天"), (answers ? std::vector<int32_t>{5, 6, 9} : std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(Saves().CurrentDay(), EDay::第三天);

    ASSERT_EQ(play.ToTheQuestion(), "");
    ASSERT_EQ(play.ToTheGameOver(), "");
    EXPECT_EQ(Count("OpenUI:UIGameOver"), 1);
    EXPECT_EQ(Saves().SystemSave().outCome, 0) << "a lost game records no ending";
    ASSERT_EQ(play.LeaveTheGameOver(), "");
    EXPECT_TRUE(StoryPlay::StoryPlayer::InScene("MainScene"));
    EXPECT_EQ(Saved("第三天"), (std::vector<int32_t>{10, 11, 12}));
    EXPECT_EQ(RanSince(), (std::vector<std::string>{"雨停_铜书立", "雨停_书店", "雨停_错怪", "雨停_游戏结束"}));

    ASSERT_EQ(play.BackToTheUncle(), "");
    EXPECT_TRUE(StoryPlay::StoryPlayer::InScene("GameScene"));
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::公园);
    EXPECT_EQ(Saves().CurrentDay(), EDay::第二天);
    EXPECT_EQ(Saves().NewestPlot(), static_cast<int32_t>(StoryPlay::kUncleNode));
    // She and the uncle stand where the node was saved, each in a posture the figure has.
    EXPECT_EQ(DrawnRoles(), (std::set<int32_t>{static_cast<int32_t>(ERoleId::Brannoc), StoryPlay::kUncle}));
    ASSERT_EQ(play.OnToTheNight(), "");
    EXPECT_EQ(RanSince(), answers ? kAnsweredAgain : kGivenUpAgain);
    EXPECT_EQ(Records().contains(kLongWayRound), answers) << "the wrong thought's long way round";
    EXPECT_EQ(Saved("第二天"),
              (answers ? std::vector<int32_t>{5, 6, 9, 8, 9} : std::vector<int32_t>{5, 6, 7, 7}));

    ASSERT_EQ(play.BackToTheQuestion(), "");
    EXPECT_TRUE(Saves().CheckTopicAcquired(kPawTopic));
    ASSERT_NO_FATAL_FAILURE(PlayTheGoodEnding(play.dayThree));

    engine->Step(10);  // the last slot's file is written
    std::set<int32_t> nodes;
    for (const std::string day : {"第一天", "第二天", "第三天"})
        for (const int32_t node : Saved(day)) nodes.insert(node);
    for (const int32_t node : nodes) {
        EXPECT_TRUE(Opened(node)) << node;
        EXPECT_NE(Slot(node), nullptr) << node;
    }
    EXPECT_GT(Count("游戏系统存档成功"), settingsSaves) << "the settings are written on the way";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(SaveFiles::SaveFolder()) /
                                        SaveFiles::GetSaveFileName(SaveFiles::kSystem)));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    ExpectTheSameLogAsTheFirstRun(play.Kind());
}

INSTANTIATE_TEST_SUITE_P(TwiceFromAFreshFolder, WholeStoryTest, EachKindTwice(), RunName);

}  // namespace
}  // namespace StoryTest
