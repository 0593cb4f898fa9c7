// The topic choice on the sample's day one: the question who was in the shop (task 200003) asked through
// the panel its acceptance opens, answered with the keys and the mouse, or left to go on by itself when
// no topic can be offered. Its own topics (3004 小偷, 3005 店里的猫) are of the kind that needs no
// gathering; most cases ask it with two topics the player gathers (1 爪印, 2 书立) instead.

#include <memory>
#include <string>
#include <vector>

#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "screens/topic/UITopic.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractiveTopic.h"

namespace StoryTest {
namespace {

constexpr int32_t kQuestion = 200003;
constexpr int32_t kThunderTask = 200004;
constexpr int32_t kThief = 3004;
constexpr int32_t kCat = 3005;
constexpr int32_t kPaws = 1;
constexpr int32_t kBookend = 2;
// Day-one tasks that wait on a door once accepted, so their acceptance shows.
constexpr int32_t kStairsTask = 200006;
constexpr int32_t kNoteTask = 200007;

class UITopicTest : public StoryFixture {
protected:
    UITopicTest() {
        if (!booted) return;
        engine->Step();  // the tracker's first frame reads the story data
        StartGame();
        tracker->SetCurrentDay(EDay::第一天, true);
        if (const auto it = tracker->taskDic.find(kQuestion); it != tracker->taskDic.end())
            question = it->second;
        ZephConfig::ActiveHandler(false);
    }
    void SetUp() override {
        StoryFixture::SetUp();
        ASSERT_TRUE(question && question->choose) << "the sample's question";
    }

    // The bookend leads somewhere else than the paws, so the task that follows tells which was used.
    void AskForGatheredTopics() {
        question->choose->dic.Clear();
        question->choose->dic.Add(kPaws, kThunderTask);
        question->choose->dic.Add(kBookend, kStairsTask);
    }
    static void Acquire(int32_t topicId) {
        Saves().AddTopicAcquied(*TableService::GetTopicTable(static_cast<uint32_t>(topicId)));
    }
    // The question accepted as the window's task leads on to it.
    UITopic& Ask() {
        tracker->Accept(kQuestion, true, false);
        const auto panels = engine->GetWorld().FindObjectsOfType<UITopic>();
        if (panels.size() != 1) throw std::runtime_error("no single topic panel");
        return *panels.front();
    }
    static std::vector<Engine::Transform*> Buttons(UITopic& panel) {
        const auto children = panel.TopicBtnP->Children();
        return {children.begin(), children.end()};
    }
    static Engine::SceneObject& Button(UITopic& panel, int32_t topicId) {
        return panel.TopicBtnP->Find(std::to_string(topicId))->GetSceneObject();
    }
    static Engine::UILabel& Word(Engine::SceneObject& button) {
        return *button.GetTransform().Find("word")->GetSceneObject().GetComponent<Engine::UILabel>();
    }
    // Held for a few frames and let go for a few, as a finger does: the focus keys are read at most once
    // per 1/60 s, so a single frame may go unread.
    void Press(Engine::KeyCode key) {
        engine->Platform().Script().PressKey(key);
        engine->Step(3);
        engine->Platform().Script().ReleaseKey(key);
        engine->Step(3);
    }
    // Past the first second, in which the keys are held back.
    void PastTheHold() { engine->Step(62); }
    bool Answered() const { return proxy->CheckFinishTask(kQuestion); }

    std::shared_ptr<Task> question;
};

struct NoTopicCase {
    const char* name;
    int32_t countdownTaskID;
    int32_t NextTaskID;
    int32_t goesOnWith;
};

class UITopicNoTopicTest : public UITopicTest, public ::testing::WithParamInterface<NoTopicCase> {};

TEST_P(UITopicNoTopicTest, HiddenTopicsLeaveNoButtonsAndTheStoryGoesOnAfterTwoSeconds) {
    const NoTopicCase& c = GetParam();
    question->choose->countdownTaskID = c.countdownTaskID;
    question->choose->NextTaskID = c.NextTaskID;
    AskForGatheredTopics();
    UITopic& panel = Ask();
    EXPECT_TRUE(Buttons(panel).empty());
    EXPECT_EQ(Count("无可选话题，延时继续任务：" + std::to_string(c.goesOnWith)), 1);
    engine->Step(110);  // 1.8 s
    EXPECT_TRUE(UIService::IsTopicOpen());
    EXPECT_FALSE(tracker->IsContantTask(c.goesOnWith));
    engine->Step(15);
    EXPECT_FALSE(UIService::IsTopicOpen());
    EXPECT_TRUE(tracker->IsContantTask(c.goesOnWith));
    EXPECT_FALSE(Answered());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Cases, UITopicNoTopicTest,
                         ::testing::Values(NoTopicCase{"Countdown", kNoteTask, kStairsTask, kNoteTask},
                                           NoTopicCase{"NoCountdown", -1, kStairsTask, kStairsTask},
                                           NoTopicCase{"ZeroCountdown", 0, kNoteTask, kNoteTask}),
                         [](const auto& info) { return std::string(info.param.name); });

// Topics that need no gathering are always offered.
TEST_F(UITopicTest, TheSampleQuestionOffersBothItsTopics) {
    UITopic& panel = Ask();
    ASSERT_EQ(Buttons(panel).size(), 2u);
    EXPECT_EQ(Word(Button(panel, kThief)).Text(), "小偷");
    EXPECT_EQ(Word(Button(panel, kCat)).Text(), "店里的猫");
    EXPECT_FALSE(Button(panel, kThief).GetComponent<UIInteractiveTopic>()->disable);
    EXPECT_FALSE(Button(panel, kCat).GetComponent<UIInteractiveTopic>()->disable);
}

TEST_F(UITopicTest, ButtonsStandAHundredApartDownwardsWithTheUnacquiredGreyed) {
    AskForGatheredTopics();
    question->choose->hideIfNotValid = false;
    question->choose->offsetX = 120;
    question->choose->offsetY = 40;
    Acquire(kBookend);
    UITopic& panel = Ask();
    const std::vector<Engine::Transform*> buttons = Buttons(panel);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(panel.TopicBtnP->LocalPosition(), (Engine::Vector3{120, 40, 0}));
    EXPECT_EQ(buttons[0]->GetSceneObject().Name(), std::to_string(kPaws));
    EXPECT_EQ(buttons[0]->LocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(buttons[1]->GetSceneObject().Name(), std::to_string(kBookend));
    EXPECT_EQ(buttons[1]->LocalPosition(), (Engine::Vector3{0, -100, 0}));

    Engine::SceneObject& paws = Button(panel, kPaws);
    Engine::SceneObject& bookend = Button(panel, kBookend);
    EXPECT_EQ(Word(paws).Text(), "爪印");
    EXPECT_EQ(Word(bookend).Text(), "书立");
    EXPECT_EQ(Word(paws).GetColor(), ZephConfig::uiDisableColor);
    EXPECT_EQ(Word(bookend).GetColor(), ZephConfig::uiLabelFocusColor)
        << "not greyed: the focus starts on it";
    EXPECT_EQ(paws.GetComponent<Engine::UITexture>()->GetMaterial(), UIService::matBgDisable);
    EXPECT_EQ(bookend.GetComponent<Engine::UITexture>()->GetMaterial(), nullptr);
    const auto* pawsCell = paws.GetComponent<UIInteractiveTopic>();
    EXPECT_TRUE(pawsCell->disable);
    EXPECT_EQ(pawsCell->y, 0);
    EXPECT_EQ(pawsCell->topicTable()->id, static_cast<uint32_t>(kPaws));
    EXPECT_FALSE(bookend.GetComponent<UIInteractiveTopic>()->disable);
    EXPECT_EQ(bookend.GetComponent<UIInteractiveTopic>()->y, 1);
    EXPECT_EQ(Count("无可选话题，延时继续任务：-1"), 0) << "one topic can be offered";
}

TEST_F(UITopicTest, AGreyedTopicTakesNoLookAndPickingItDoesNothing) {
    AskForGatheredTopics();
    question->choose->hideIfNotValid = false;
    Acquire(kBookend);
    UITopic& panel = Ask();
    PastTheHold();
    Engine::SceneObject& paws = Button(panel, kPaws);
    Press(Engine::KeyCode::W);  // up from the topic the focus starts on to the greyed one
    ASSERT_EQ(panel.NowUIInteractive(), paws.GetComponent<UIInteractiveTopic>());
    EXPECT_EQ(Word(paws).GetColor(), ZephConfig::uiDisableColor);
    EXPECT_FLOAT_EQ(paws.GetTransform().LocalScale().x, 1);
    panel.UIHoverOver(&paws);
    EXPECT_EQ(paws.GetComponent<Engine::UITexture>()->GetMaterial(), UIService::matBgDisable);
    Press(Engine::KeyCode::Return);
    engine->Step(5);
    EXPECT_TRUE(UIService::IsTopicOpen());
    EXPECT_FALSE(Answered());
    EXPECT_EQ(Count("执行话题交互任务 : 破窗_谁在店里"), 0);
    EXPECT_FALSE(Saves().SystemSave().CheckAchievementOpen(UITopic::kTopicAchievement));
}

TEST_F(UITopicTest, AConfirmInTheFirstSecondIsIgnoredAfterItTheFocusedTopicAnswers) {
    AskForGatheredTopics();
    Acquire(kPaws);
    Acquire(kBookend);
    UITopic& panel = Ask();
    ASSERT_EQ(Buttons(panel).size(), 2u);
    ASSERT_TRUE(panel.SwitchToUIInteractive(0, 1));
    engine->Step(40);  // past the trigger's debounce, which counts from the start of the clock
    Press(Engine::KeyCode::Return);
    engine->Step(10);
    EXPECT_TRUE(UIService::IsTopicOpen()) << "held back in the first second";
    EXPECT_FALSE(Answered());

    PastTheHold();
    Press(Engine::KeyCode::W);  // up to the paws
    Press(Engine::KeyCode::S);  // and down again
    EXPECT_EQ(panel.NowUIInteractive(), Button(panel, kBookend).GetComponent<UIInteractiveTopic>());
    EXPECT_EQ(Word(Button(panel, kBookend)).GetColor(), ZephConfig::uiLabelFocusColor);
    Press(Engine::KeyCode::Return);
    engine->Step(5);
    EXPECT_FALSE(UIService::IsTopicOpen());
    EXPECT_EQ(Count("执行话题交互任务 : 破窗_谁在店里"), 1);
    EXPECT_TRUE(Answered());
    EXPECT_TRUE(tracker->IsContantTask(kStairsTask)) << "the bookend's task follows";
    EXPECT_FALSE(tracker->IsContantTask(kThunderTask));
    EXPECT_TRUE(Saves().SystemSave().CheckAchievementOpen(UITopic::kTopicAchievement));
    EXPECT_TRUE(question->choose->task.expired()) << "the choice lets its task go with the panel";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(UITopicTest, AMouseClickInTheFirstSecondPicksTheTopic) {
    AskForGatheredTopics();
    Acquire(kPaws);
    UITopic& panel = Ask();
    ASSERT_EQ(Buttons(panel).size(), 1u);
    engine->Step(30);  // past the trigger's debounce, within the hold
    auto* root = UIService::sInstance->UiRoot()->GetComponent<Engine::UIRoot>();
    engine->Platform().Script().MoveMouse(root->UIToScreen({0, 0}));
    engine->Step();
    engine->Platform().Script().PressMouseButton(0);
    engine->Step();
    engine->Platform().Script().ReleaseMouseButton(0);
    engine->Step(5);
    EXPECT_FALSE(UIService::IsTopicOpen());
    EXPECT_TRUE(Answered());
    EXPECT_EQ(Count("插入事件演出：0-开场雷声"), 1) << "the paws lead to the thunder";
}

struct DeviceCase {
    const char* name;
    bool gamepad;
};

class UITopicDeviceTest : public UITopicTest, public ::testing::WithParamInterface<DeviceCase> {
protected:
    ~UITopicDeviceTest() override { ZephConfig::handlerActive = ZephConfig::kbMouseActive = false; }
    void Confirm() {
        Engine::ScriptedInput& input = engine->Platform().Script();
        if (GetParam().gamepad)
            input.PressButton(Engine::GamepadButton::A);
        else
            input.PressKey(Engine::KeyCode::Return);
        engine->Step(3);
        if (GetParam().gamepad)
            input.ReleaseButton(Engine::GamepadButton::A);
        else
            input.ReleaseKey(Engine::KeyCode::Return);
        engine->Step(3);
    }
};

// Opened after a key or a button, the panel answers at once with its confirm: the greyed paws above are
// passed over for the first topic that can be picked.
TEST_P(UITopicDeviceTest, TheFirstPickableTopicHasTheFocusAndTheConfirmPicksIt) {
    if (GetParam().gamepad) {
        engine->Platform().Script().ConnectGamepad("pad");
        engine->Step();
    }
    ZephConfig::ActiveHandler(GetParam().gamepad);
    AskForGatheredTopics();
    question->choose->hideIfNotValid = false;
    Acquire(kBookend);
    UITopic& panel = Ask();
    Engine::SceneObject& bookend = Button(panel, kBookend);
    EXPECT_EQ(panel.NowUIInteractive(), bookend.GetComponent<UIInteractiveTopic>());
    EXPECT_EQ(Word(bookend).GetColor(), ZephConfig::uiLabelFocusColor) << "it looks focused";
    PastTheHold();
    Confirm();
    EXPECT_FALSE(UIService::IsTopicOpen());
    EXPECT_TRUE(Answered());
    EXPECT_TRUE(tracker->IsContantTask(kStairsTask)) << "the bookend's task follows";
}

INSTANTIATE_TEST_SUITE_P(Devices, UITopicDeviceTest,
                         ::testing::Values(DeviceCase{"Keyboard", false}, DeviceCase{"Gamepad", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A template may name a button that is picked by itself after a while.
TEST_F(UITopicTest, TheTimedTopicIsPickedOnceItsTimeIsUp) {
    UITopic& panel = Ask();
    PastTheHold();
    panel.timingTopicGo = &Button(panel, kCat);
    panel.timingTopicTime = 0.5f;
    engine->Step(20);
    EXPECT_TRUE(UIService::IsTopicOpen());
    engine->Step(15);
    EXPECT_FALSE(UIService::IsTopicOpen());
    EXPECT_TRUE(Answered());
}

}  // namespace
}  // namespace StoryTest
