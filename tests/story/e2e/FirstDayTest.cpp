// The sample story from a new game to the next day, headless, as a player would go (the play itself is
// FirstDayPlay): the start-up, the title, the game scene and its opening, day one's window and question,
// the street past the card duel waiting at the bookshop, the stairs home, the lamp and the note on the
// home's door with their saves and the note's topic, and the next morning; the slot the note saved loads
// again. One heroine walks it all, the shopkeeper stands at most once, and nothing on the way is warned
// about. Played twice, each from a fresh persistent folder, the log is the same. The keyboard plays it, and
// so do the gamepad alone and the mouse alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/startup/GameLogic.h"
#include "core/startup/ZephGameStateNames.h"
#include "data/saves/ManualSave.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/TempMapData.h"
#include "story/e2e/DayTwoPlay.h"
#include "story/e2e/FirstDayPlay.h"
#include "story/e2e/PlayFixture.h"
#include "world/characters/RoleCharacter.h"

namespace StoryTest {
namespace {

using StoryPlay::DayTwoPlay;
using StoryPlay::FirstDayPlay;
using StoryPlay::InputKind;

constexpr int32_t kHeroine = 1;
constexpr int32_t kShopkeeper = 2;

class FirstDayTest : public PlayFixture, public ::testing::WithParamInterface<PlayRun> {
protected:
    static TrackMgr& Tracker() { return *GameFacade::GetTrackMgr(); }
    // The console lines that begin with one of the milestones, as that milestone.
    std::vector<std::string> Milestones() {
        static const std::vector<std::string> kinds = {
            "depURL = ", "load All Config Complete!", "OpenUI:UIAnimationLogo", "OpenUI:UIMain", "切换场景:"};
        std::vector<std::string> seen;
        for (const std::string& line : engine.ConsoleLines())
            for (const std::string& kind : kinds)
                if (line.starts_with(kind)) seen.push_back(kind == "切换场景:" ? line : kind);
        return seen;
    }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const auto& e : log)
            if (e.type == Engine::LogType::Warning) warnings.push_back(e.text);
        return warnings;
    }
    // Roles of that id standing anywhere.
    int Roles(int32_t id) {
        int n = 0;
        for (RoleCharacter* role : engine->GetWorld().FindObjectsOfType<RoleCharacter>())
            n += role->CharacterId() == id;
        return n;
    }
    void ExpectOneHeroineAndShopkeeper(const std::string& where) {
        EXPECT_EQ(Roles(kHeroine), 1) << where;
        EXPECT_LE(Roles(kShopkeeper), 1) << where;
    }
    static std::filesystem::path SaveFile(std::string_view kind) {
        return std::filesystem::path(SaveFiles::SaveFolder()) / SaveFiles::GetSaveFileName(kind);
    }

    FirstDayPlay play{*engine, std::get<0>(GetParam())};
};

TEST_P(FirstDayTest, ANewGamePlaysTheOpeningAndDayOneIntoTheNextMorning) {
    // The start-up states leave their work in the console, in order: "Init" reads the dependency file,
    // "Init_Load" loads the tables, "Start" opens the logo once "Login" has seen the services ready.
    ASSERT_EQ(play.ToTitle(), "");
    ASSERT_EQ(play.NewGame(), "");
    EXPECT_EQ(Milestones(),
              (std::vector<std::string>{"depURL = ", "load All Config Complete!", "OpenUI:UIAnimationLogo",
                                        "切换场景:empty", "切换场景:MainScene", "OpenUI:UIMain",
                                        "切换场景:empty", "切换场景:GameScene"}));
    const Kestrel::FSM_C* startUp = Kestrel::Game::Get()->findObject<Kestrel::GameLogic>()->Machine();
    EXPECT_TRUE(startUp->selfGetCurrState(ZephGameStateNames::Start));
    EXPECT_FALSE(startUp->selfGetCurrState(ZephGameStateNames::Login));

    // The opening's last movie leads into day one, on the street before the bookshop.
    ASSERT_EQ(play.Opening(), "");
    EXPECT_EQ(Count("进入开场"), 1);
    EXPECT_EQ(Count("进入第一天"), 1);
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::主街道);
    EXPECT_EQ(Count("游戏标记存档-第一天/1"), 1);
    ExpectOneHeroineAndShopkeeper("on the street");

    ASSERT_EQ(play.LookAtTheWindow(), "");
    EXPECT_EQ(Count("OpenUI:UITopic"), 1);
    ASSERT_EQ(play.AnswerWhoWasInTheShop(), "");
    EXPECT_EQ(Count("游戏标记存档-第一天/2"), 1);
    ASSERT_TRUE(ZephConfig::IsPlayerControllable);

    // The duel waits at the bookshop as she walks past it. The stairs take the player home; the settings
    // are written as the map changes.
    EXPECT_TRUE(Tracker().IsContantTask(StoryPlay::kDuelTask));
    const int settingsSaves = Count("游戏系统存档成功");
    ASSERT_EQ(play.GoHome(), "");
    EXPECT_EQ(MapMgr::lastMapId, EGameMap::主街道);
    EXPECT_GT(Count("游戏系统存档成功"), settingsSaves);
    EXPECT_TRUE(std::filesystem::exists(SaveFile(SaveFiles::kSystem)));
    ExpectOneHeroineAndShopkeeper("at home");

    // On the way to the home's door the lamp goes on as she passes it, which opens its branch node and
    // saves it; the note on the door: two lines, a topic, a save, and the night.
    ASSERT_EQ(play.ReadTheNote(), "");
    EXPECT_EQ(Tracker().sceneProxy->saveData->lampState, 1);
    EXPECT_EQ(Count("游戏标记存档-第一天/4"), 1);
    EXPECT_TRUE(Saves().SystemSave().CheckPlotOpened(4));
    EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "CV_TOPIC_ACQUIRE"), 1);
    EXPECT_EQ(Count("游戏标记存档-第一天/3"), 1);
    EXPECT_TRUE(Saves().SystemSave().CheckPlotOpened(3));
    EXPECT_EQ(Count("进入第二天"), 1);
    EXPECT_EQ(Saves().CurrentDay(), EDay::第二天);
    ExpectOneHeroineAndShopkeeper("on day two");

    EXPECT_EQ(
        Lines("------接受任务 : "),
        (std::vector<std::string>{"破窗_清晨", "破窗_门前", "破窗_雨中", "破窗_看窗台", "教程_走到街头",
                                  "饮品店_闲聊", "破窗_谁在店里", "破窗_雷声", "雨后_出门", "雨后_回家",
                                  "拍卡_周老板", "雨后_门上字条", "雨后_开台灯", "雨后_入夜", "找猫_出门"}));
    EXPECT_EQ(
        Lines("执行任务 : "),
        (std::vector<std::string>{"破窗_清晨", "破窗_门前", "破窗_雨中", "破窗_看窗台", "破窗_雷声",
                                  "雨后_出门", "雨后_回家", "雨后_开台灯", "雨后_门上字条", "雨后_入夜"}));
    engine->Step(10);
    const auto slots = SaveFiles::ImportSaveData<ManualSave>(SaveFiles::GetSaveFileName(SaveFiles::kManual));
    ASSERT_TRUE(slots) << "the slots file reads back";
    for (const int32_t slot : {1, 2, 3, 4}) EXPECT_TRUE(slots->CheckSave(slot)) << slot;
    const auto lamp = slots->GetSave(4);
    ASSERT_TRUE(lamp && lamp->originMapData && lamp->saveInfo);
    EXPECT_EQ(lamp->originMapData->nowMap, EGameMap::家);
    EXPECT_EQ(lamp->saveInfo->day, EDay::第一天);
    EXPECT_EQ(lamp->lampState, 1) << "the slot keeps the lamp on";
    const auto note = slots->GetSave(3);
    ASSERT_TRUE(note && note->originMapData);
    EXPECT_EQ(note->originMapData->nowMap, EGameMap::家);
    // Loaded as the game scene loads a slot: the home stands again and the night follows once more.
    ASSERT_TRUE(note->saveInfo);
    Tracker().SetCurrentDay(note->saveInfo->day, false);
    Tracker().LoadSave(*note);
    ASSERT_TRUE(
        engine->StepUntil([] { return MapMgr::MapIsValid && MapMgr::nowMapId == EGameMap::家; }, 600));
    ASSERT_EQ(play.PlayMovies(), "");
    ASSERT_EQ(play.AwaitTheNextMorning(), "");
    EXPECT_EQ(Count("进入第二天"), 2);
    EXPECT_TRUE(Tracker().IsContantTask(StoryPlay::kNextMorningTask))
        << "the next morning waits at the home's door";
    EXPECT_EQ(ZephConfig::handlerActive, play.Kind() == InputKind::Gamepad)
        << "the game took its input from the pad";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(Warnings().empty()) << "the sample has every row the day asks for: " << Warnings().front();
    // Start-up looks for the templates of screens still to come; every panel the day opens has its own.
    const std::vector<std::string> opened = Lines("OpenUI:");
    std::vector<std::string> missing;
    for (const std::string& name : Lines("~~don't find uiTemplates "))
        if (std::find(opened.begin(), opened.end(), name) != opened.end()) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << "every panel of the day has its template: " << missing.front();

    ExpectTheSameLogAsTheFirstRun(play.Kind());
}

// Day one with the shopkeeper's card duel won on the way home; the next morning the player goes out to the
// park, answers where the cat went and passes the trial it opens; the notebook gains its two new days. The
// gamepad plays it alone, and so does the mouse; on a keyboard the trial's words are picked with the
// pointer, as its keys do not pick.
using NextDayTest = FirstDayTest;

TEST_P(NextDayTest, AfterTheDuelAnswersWhereTheCatWentAndPassesTheTrial) {
    ASSERT_EQ(play.ToTitle(), "");
    ASSERT_EQ(play.NewGame(), "");
    ASSERT_EQ(play.Opening(), "");
    ASSERT_EQ(play.LookAtTheWindow(), "");
    ASSERT_EQ(play.AnswerWhoWasInTheShop(), "");
    ASSERT_EQ(play.WinTheDuel(), "");
    EXPECT_TRUE(Saves().CheckCard(1)) << "the shopkeeper's card";
    EXPECT_EQ(Count("执行任务 : 拍卡_周老板"), 1);
    ASSERT_EQ(play.GoHome(), "");
    ASSERT_EQ(play.ReadTheNote(), "");
    DayTwoPlay park(*engine, play.Kind());
    ASSERT_EQ(park.GoOut(), "");
    ASSERT_EQ(park.GoToThePark(), "");
    ASSERT_EQ(park.LookAtTheWalkman(), "");
    ASSERT_EQ(park.AskTheUncle(), "");
    EXPECT_EQ(MapMgr::nowMapId, EGameMap::公园);
    ASSERT_EQ(park.AnswerTheReasoning(), "");
    ASSERT_EQ(park.PassTheTrial(false), "");
    ASSERT_EQ(park.PlayMovies(), "") << "the notebook's movie";
    const std::vector<std::string> accepted = Lines("------接受任务 : ");
    const std::vector<std::string> dayTwo(std::find(accepted.begin(), accepted.end(), "找猫_出门"),
                                          accepted.end());
    // The park's tasks are offered together; after the notebook, both ways to the shelter wait on the
    // trial's record.
    EXPECT_EQ(dayTwo, (std::vector<std::string>{"找猫_出门", "找猫_去公园", "找猫_问大叔", "找猫_长椅随身听",
                                                "找猫_推理", "找猫_试炼", "找猫_手帐", "找猫_直奔候车棚",
                                                "找猫_绕远路", "找猫_找到墨墨", "找猫_入夜"}));
    EXPECT_EQ(Count("试炼开始-2"), 1);
    EXPECT_EQ(Count("试炼开始-3"), 1);
    for (const ENoteBookDay day : {ENoteBookDay::D4, ENoteBookDay::D5})
        EXPECT_TRUE(Saves().SystemSave().noteBookSet.Contains(day)) << static_cast<int>(day);
    EXPECT_EQ(ZephConfig::handlerActive, play.Kind() == InputKind::Gamepad)
        << "the game took its input from the pad";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    ExpectTheSameLogAsTheFirstRun(play.Kind());
}

INSTANTIATE_TEST_SUITE_P(TwiceFromAFreshFolder, FirstDayTest, EachKindTwice(), RunName);
INSTANTIATE_TEST_SUITE_P(TwiceFromAFreshFolder, NextDayTest,
                         ::testing::Combine(::testing::Values(InputKind::Gamepad), ::testing::Values(1, 2)),
                         RunName);

}  // namespace
}  // namespace StoryTest
