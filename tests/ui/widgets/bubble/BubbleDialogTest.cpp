// Speech bubbles over the juice-shop keeper on the sample's main street in a started game: the size a
// line takes, the sample's three-line chain with its topic, and every way a chain ends giving the NPC
// task back, so that the next talk starts again.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/util/ZephHelper.h"
#include "data/resources/GoCacheService.h"
#include "data/tables/TableService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "story/movies/DialogueMgr.h"
#include "story/tasks/StoryFixture.h"
#include "ui/widgets/bubble/BubbleDialog.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/RoleCharacter.h"

namespace StoryTest {
namespace {

constexpr int32_t kKeeper = 41;
constexpr int32_t kTask = 201001;
constexpr uint32_t kChain = 141001;  // the sample's chain: 141001, 141002 (names 小偷), 141003 (-1)
constexpr float kFrame = 0.05f;

class BubbleDialogTest : public StoryFixture {
protected:
    ~BubbleDialogTest() override {
        SaveService::SystemSave().language = ELanguageName::简体中文;
        for (uint32_t id : made) {
            TableService::dialogTableDic.erase(id);
            if (TableService::dialogIndexTableDic) TableService::dialogIndexTableDic->Remove(id);
        }
        MapMgr::weatherCur = MapMgr::weatherLast = EMapWeather::白天;
    }

    // The main street of the day-one morning, with the keeper in his shop and the player before the bookshop.
    void Street() {
        StartGame(EDay::开场);
        engine->Step();
        EventMgr& events = *GameFacade::GetEventMgr();
        ASSERT_TRUE(events.PlayMovie("0-书店门前", true));
        ASSERT_TRUE(engine->StepUntil(
            [&] {
                GameFacade::Get()->CallStopRoutine();
                return !events.IsRun();
            },
            1200));
        ASSERT_NE(Keeper(), nullptr);
        ASSERT_NE(GameFacade::GetMapMgr()->nowPlayer.Get(), nullptr);
        ZephConfig::npcDialogDistance = 1000;
    }
    static RoleCharacter* Keeper() { return GameFacade::GetMapMgr()->FoundRole(kKeeper); }

    // A row of the keeper's, held by the table under its id and (index = id) its index.
    void Row(uint32_t id, int32_t next, std::string text) {
        auto row = std::make_shared<DialogTable>();
        row->id = id;
        row->index = id;
        row->characterId = kKeeper;
        row->nextOperationType = next;
        row->text = std::move(text);
        TableService::dialogTableDic[id] = row;
        if (!TableService::dialogIndexTableDic) TableService::dialogIndexTableDic.emplace();
        (*TableService::dialogIndexTableDic)[id] = row;
        made.push_back(id);
    }

    // The bubbles showing now, with the text each shows.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto& entry : GoCacheService::Instance().bubbleDialog.list) {
            const Engine::SceneObject* go = entry.Get();
            const BubbleDialog* bubble = go ? go->GetComponent<BubbleDialog>() : nullptr;
            if (bubble && go->ActiveInHierarchy() && bubble->text) texts.push_back(bubble->text->Text());
        }
        return texts;
    }
    void Seconds(float s) { engine->Step(static_cast<int>(s / kFrame + 0.5f), kFrame); }
    bool Talk(uint32_t row) { return GameFacade::GetDialogueMgr()->ShowHeaderDialog(row, kTask); }

    std::vector<uint32_t> made;
};

TEST_F(BubbleDialogTest, TheSizeChildFollowsTheLengthWithoutBracesByLanguage) {
    struct Case {
        ELanguageName language;
        std::string line;
        const char* child;
    };
    const Case cases[] = {
        {ELanguageName::英语, "Twelve chars", "5"},
        {ELanguageName::英语, "Thirteen char", "10"},
        {ELanguageName::英语, "Hi", "1"},
        {ELanguageName::简体中文, "十二个字的一句话就是这样", "20"},
        {ELanguageName::简体中文, "我看见了{猫}", "5"},
        {ELanguageName::简体中文, "好", "1"},
        {ELanguageName::日语, "こんにちは", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SaveService::SystemSave().language = c.language;
        size_t length = 0;
        BubbleDialog::BubbleText(c.line, length);
        EXPECT_STREQ(BubbleDialog::SizeChild(length), c.child);
    }
}

TEST_F(BubbleDialogTest, MarkedWordsShowInTheKeyColourWithoutBraces) {
    size_t length = 0;
    const std::string key = ZephHelper::ColorTextCanvas("猫", ZephConfig::uiKeyColor);
    EXPECT_EQ(BubbleDialog::BubbleText("{猫} 和 {小偷}", length),
              key + " 和 " + ZephHelper::ColorTextCanvas("小偷", ZephConfig::uiKeyColor));
    EXPECT_EQ(length, 6u);
    // A mark runs to the last brace before white space, as the topics are read.
    EXPECT_EQ(BubbleDialog::BubbleText("{猫}和{狗}", length),
              ZephHelper::ColorTextCanvas("猫和狗", ZephConfig::uiKeyColor));
    EXPECT_EQ(BubbleDialog::BubbleText("没有{括号", length), "没有{括号")
        << "a brace without its partner stays";
}

TEST_F(BubbleDialogTest, TheSampleChainPlaysItsThreeLinesAnnouncesItsTopicAndGivesTheTaskBack) {
    Street();
    ASSERT_TRUE(Talk(kChain));
    EXPECT_FALSE(tracker->AllowNPCTask(kTask)) << "the talk is busy while it runs";
    ASSERT_EQ(Shown().size(), 1u);
    const std::string first = Shown().front();
    EXPECT_NE(first.find("雨"), std::string::npos) << first;
    EXPECT_EQ(Count("显示气泡对话：141001"), 1);

    Seconds(3.6f);
    ASSERT_EQ(Shown().size(), 1u) << "the first bubble has gone, the second shows";
    EXPECT_NE(Shown().front().find(ZephHelper::ColorTextCanvas("小偷", ZephConfig::uiKeyColor)),
              std::string::npos);
    EXPECT_EQ(Count("获得话题：小偷"), 1);
    EXPECT_NE(std::find(heard->names.begin(), heard->names.end(), "CV_TOPIC_ACQUIRE"), heard->names.end());

    Seconds(3.6f);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_FALSE(tracker->AllowNPCTask(kTask));
    Seconds(3.6f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(tracker->AllowNPCTask(kTask)) << "the last row's -1 ends the talk";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The sample's day one: clicking the keeper on the street plays his talk, and once it has ended a second
// click plays it again.
TEST_F(BubbleDialogTest, ClickingTheKeeperOnDayOneStartsHisTalkEachTime) {
    Street();
    tracker->SetCurrentDay(EDay::第一天, false);
    tracker->Accept(kTask);
    for (int talk = 0; talk < 2; ++talk) {
        SCOPED_TRACE(talk);
        log.clear();
        PlayerEventListener::ExecuteEvent(EGameMap::主街道, kKeeper, EPlayerEvent::鼠标点击);
        ASSERT_TRUE(engine->StepUntil([] { return !Shown().empty(); }, 60));
        EXPECT_EQ(Count("显示气泡对话：141001"), 1);
        EXPECT_FALSE(tracker->AllowNPCTask(kTask));
        Seconds(11);
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(Count("获得话题：小偷"), 1);
        EXPECT_TRUE(tracker->AllowNPCTask(kTask));
    }
}

struct EndCase {
    const char* name;
    int32_t next;         // of the first row: -1, 0 (the next index) or an id
    bool secondRow;       // whether the row after it exists
    bool walkAway;        // the player is beyond the talk's distance when the bubble closes
    bool emptyFirst;      // the first row has no text
    const char* logLine;  // a line the end writes, or ""
};

class BubbleEndTest : public BubbleDialogTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BubbleEndTest, EveryEndOfAChainLetsTheNextTalkStartAgain) {
    const EndCase& c = GetParam();
    Street();
    Row(141901, c.next, c.emptyFirst ? "" : "第一句。");
    if (c.secondRow) Row(141902, -1, "第二句。");
    if (c.walkAway) ZephConfig::npcDialogDistance = 0.01f;
    ASSERT_TRUE(Talk(141901));
    if (c.emptyFirst) {
        EXPECT_TRUE(Shown().empty()) << "a row with no text shows nothing";
    } else {
        EXPECT_EQ(Shown(), std::vector<std::string>{"第一句。"});
    }
    Seconds(3.6f);
    EXPECT_TRUE(Shown().empty()) << "no second bubble";
    EXPECT_TRUE(tracker->AllowNPCTask(kTask)) << "the task is given back";
    if (*c.logLine) {
        EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                [&](const auto& e) { return e.text.find(c.logLine) != std::string::npos; }));
    }

    // The next talk starts again from its first row.
    Row(141903, -1, "又来了。");
    ASSERT_TRUE(Talk(141903));
    EXPECT_EQ(Shown(), std::vector<std::string>{"又来了。"});
    EXPECT_FALSE(tracker->AllowNPCTask(kTask));
}

INSTANTIATE_TEST_SUITE_P(Ends, BubbleEndTest,
                         ::testing::Values(EndCase{"EndsOnMinusOne", -1, true, false, false, ""},
                                           EndCase{"PlayerWalkedAway", 0, true, true, false, ""},
                                           EndCase{"NoRowAtTheNextIndex", 0, false, false, false, ""},
                                           EndCase{"NextIdNamesNoRow", 141999, false, false, false, ""},
                                           EndCase{"RowWithoutText", 0, true, false, true,
                                                   "has no text, the talk ends"}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the screen's right edge the bubble turns to the left and its text still reads left to right; at the
// top edge it stands lower on the speaker.
TEST_F(BubbleDialogTest, ABubbleAtTheEdgeOfTheViewStaysOnCamera) {
    Street();
    const SceneCameraMgr& camera = *GameFacade::GetCameraMgr();
    Engine::SceneObject& holder = engine->GetWorld().CreateObject("holder");
    Engine::Transform& at = holder.GetTransform();
    // The last point in view going right from the keeper's head, and the last going up.
    const Engine::Vector3 head = Keeper()->modelHead->Position();
    Engine::Vector3 right = head, top = head;
    while (camera.IsInView(right + Engine::Vector3{0.05f, 0, 0})) right.x += 0.05f;
    while (camera.IsInView(top + Engine::Vector3{0, 0.05f, 0})) top.y += 0.05f;
    ASSERT_TRUE(camera.IsInView(right) && camera.IsInView(top));

    struct Case {
        Engine::Vector3 where;
        float scaleX, textScaleX;
        Engine::Vector3 local;
    };
    const float s = 0.01f;
    const Case cases[] = {
        {head, s, 1, Engine::Vector3::Zero()},
        {right + Engine::Vector3{-0.5f, 0, 0}, -s, -1, Engine::Vector3::Zero()},
        {top + Engine::Vector3{0, -0.5f, 0}, s, 1, BubbleDialog::kLowPos},
    };
    for (const Case& c : cases) {
        at.SetPosition(c.where);
        Engine::SceneObject* go = GoCacheService::Instance().BubbleDialog();
        ASSERT_NE(go, nullptr);
        auto& bubble = *go->GetComponent<BubbleDialog>();
        go->GetTransform().SetParent(&at, false);
        bubble.Init(*Keeper());
        go->SetActive(true);
        bubble.SetInfo("一句", 2);
        EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(bubble.text->GetTransform().LocalScale().x, c.textScaleX);
        EXPECT_EQ(go->GetTransform().LocalPosition(), c.local);
        go->SetActive(false);
    }
}

}  // namespace
}  // namespace StoryTest
