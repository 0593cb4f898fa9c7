// The reasoning on the sample's day two, where the heroine works out where Inky the cat went: three parts
// of one question each (where she hid, what was singing in the bus shelter, where the walkman's owner is
// written). Task 205001 opens the panel; answered right it leads to the
// refining trial (205002), given up to 205003. Picks are mouse clicks on the candidates.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/util/ZephHelper.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "screens/reasoning/UIReasoning.h"
#include "story/reasoning/ReasoningInfo.h"
#include "story/tasks/StoryFixture.h"
#include "support/UIPointer.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractiveTopic.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace StoryTest {
namespace {

constexpr int32_t kReasoningTask = 205001;
constexpr int32_t kTrialTask = 205002;
constexpr int32_t kGiveUpTask = 205003;
constexpr int32_t kShelter = 3007, kWalkman = 3008, kMedicine = 3009, kLandlady = 3010, kNote = 3006;
constexpr int32_t kNotebook = 91;
constexpr int32_t kQuestions[] = {10301, 10302, 10303};

class UIReasoningTest : public StoryFixture {
protected:
    UIReasoningTest() {
        if (!booted) return;
        engine->Step();
        StartGame(EDay::第二天);
        tracker->SetCurrentDay(EDay::第二天, true);
        ZephConfig::ActiveHandler(false);
    }

    UIReasoning* Panel() {
        const auto panels = engine->GetWorld().FindObjectsOfType<UIReasoning>();
        return panels.size() == 1 ? panels.front() : nullptr;
    }
    ReasoningInfo& Cursor() const { return *proxy->saveData->reasoningInfo; }
    // Until the candidates of the current question take picks.
    bool WaitForPicks() {
        return engine->StepUntil([&] { return Panel() && Panel()->allowInteractive; }, 600);
    }
    Engine::SceneObject* Candidate(int32_t topicId) {
        Engine::Transform* found = Panel()->topicBtnGrid->Find(std::to_string(topicId));
        return found ? &found->GetSceneObject() : nullptr;
    }
    void Pick(int32_t topicId) {
        ASSERT_TRUE(WaitForPicks()) << "no picks for " << topicId;
        Engine::SceneObject* button = Candidate(topicId);
        ASSERT_TRUE(button) << topicId;
        EngineTest::ClickOn(*engine, button->GetTransform());
        engine->Step(40);  // past the pick's debounce
    }
    std::string QuestionText() {
        const Engine::UILabel* label = Panel()->nowQuestionLabel.Get();
        return label ? label->Text() : std::string();
    }
    static std::string KeyColoured(const std::string& name) {
        return ZephHelper::ColorTextWidget(ZephHelper::BoldText(name), ZephConfig::uiKeyColor);
    }
    static void Forget(int32_t topicId) { std::erase(Saves().SystemSave().TopicIdList, topicId); }
};

TEST_F(UIReasoningTest, TheSampleAnsweredRightLeadsToTheTrial) {
    // The notebook holds the walkman's note, as when the bench in the park was looked at first.
    Saves().AddTopicAcquied(*TableService::GetTopicTable(kNotebook));
    tracker->Accept(kReasoningTask, true, true);
    engine->Step();
    ASSERT_TRUE(Panel());

    const std::vector<std::vector<int32_t>> order = {
        {kShelter, kLandlady, kWalkman}, {kWalkman, kMedicine, kNote}, {kNotebook, kNote, kLandlady}};
    const int32_t answers[] = {kShelter, kWalkman, kNotebook};
    const char* names[] = {"候车棚", "随身听", "手帐"};
    for (int part = 0; part < 3; ++part) {
        ASSERT_TRUE(WaitForPicks()) << "part " << part;
        EXPECT_EQ(Cursor().nowState, part);
        const Engine::UILabel* stage = Panel()->stageLabel.Get();
        EXPECT_TRUE(stage->GetSceneObject().ActiveSelf());
        EXPECT_EQ(stage->Text(), ZephHelper::BoldText(std::to_string(part + 1) + " / 3"));
        // Highest topic id first, in slots 0, 1, 2: left, right, then left of the next row.
        std::vector<int32_t> shown;
        for (const auto& cell : Panel()->topicInteractiveList)
            shown.push_back(static_cast<int32_t>(cell->id));
        std::vector<int32_t> expected = order[static_cast<size_t>(part)];
        std::sort(expected.rbegin(), expected.rend());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(Candidate(expected[0])->GetTransform().LocalPosition(), (Engine::Vector3{-170, 75, 0}));
        EXPECT_EQ(Candidate(expected[1])->GetTransform().LocalPosition(), (Engine::Vector3{140, 75, 0}));
        EXPECT_EQ(Candidate(expected[2])->GetTransform().LocalPosition(), (Engine::Vector3{-170, 22.5f, 0}));
        EXPECT_FALSE(Panel()->btnClose->GetSceneObject().ActiveSelf()) << "every answer is at hand";
        EXPECT_NE(QuestionText().find("[u]" + std::string(16, ' ') + "[/u]"), std::string::npos)
            << QuestionText();

        Pick(answers[part]);
        EXPECT_TRUE(Cursor().answerQuestionSet.Contains(kQuestions[part]));
        EXPECT_NE(QuestionText().find(KeyColoured(names[part])), std::string::npos) << "typed into the blank";
        if (part < 2) {
            ASSERT_TRUE(engine->StepUntil([&] { return Cursor().nowState == part + 1; }, 600)) << part;
        }
    }
    ASSERT_TRUE(engine->StepUntil([&] { return !Panel(); }, 600)) << "the panel closes after the last part";
    EXPECT_EQ(Cursor().nowState, 0);
    EXPECT_TRUE(UIService::Instance().IsOpened(UIName::UIRefining)) << "the trial's task opens it";
    EXPECT_EQ(Count("------接受任务 : 找猫_试炼"), 1);
    EXPECT_EQ(Count("------接受任务 : 找猫_放弃"), 0);
    for (const char* name : {"候车棚", "随身听"})
        EXPECT_EQ(Count("读取演出文件：Movies/推理/r-找猫推理_" + std::string(name) + ".gmov"), 1)
            << "its answer's movie";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Without the notebook the last answer cannot be given: the close button shows, a wrong pick shakes and
// leaves the question, and the cancel key gives up, which leads to the task that sends her home.
TEST_F(UIReasoningTest, WithoutTheNotebookTheWrongPicksLeaveTheQuestionAndCancelGivesUp) {
    Forget(kNotebook);
    UIService::Instance().OpenUI(UIName::UIReasoning, {kTrialTask, kGiveUpTask, false});
    Pick(kShelter);
    Pick(kWalkman);
    ASSERT_TRUE(WaitForPicks());
    EXPECT_EQ(Cursor().nowState, 2);
    UIZephButton* close = Panel()->btnClose.Get();
    EXPECT_TRUE(close->GetSceneObject().ActiveSelf()) << "the answer is not at hand";
    auto* notebook = Candidate(kNotebook)->GetComponent<UIInteractiveTopic>();
    EXPECT_TRUE(notebook->disable);
    EXPECT_EQ(Candidate(kNotebook)
                  ->GetTransform()
                  .Find("word")
                  ->GetSceneObject()
                  .GetComponent<Engine::UILabel>()
                  ->GetColor(),
              ZephConfig::uiDisableColor);

    Pick(kNotebook);
    EXPECT_FALSE(notebook->used) << "a topic not gathered cannot be picked";
    for (int round = 0; round < 2; ++round) {
        Pick(kNote);
        const auto* note = Candidate(kNote)->GetComponent<UIInteractiveTopic>();
        EXPECT_TRUE(note->used);
        EXPECT_EQ(Candidate(kNote)
                      ->GetTransform()
                      .Find("icon")
                      ->GetSceneObject()
                      .GetComponent<Engine::UISprite>()
                      ->GetColor(),
                  ZephConfig::uiRedDotColor)
            << "a used wrong pick turns red and may be picked again";
        EXPECT_FALSE(Cursor().answerQuestionSet.Contains(kQuestions[2]));
        EXPECT_EQ(Cursor().nowQuestion->reasoningQuestionId, kQuestions[2]);
    }

    engine->Platform().Script().PressKey(Engine::KeyCode::Escape);
    engine->Step(3);
    engine->Platform().Script().ReleaseKey(Engine::KeyCode::Escape);
    ASSERT_TRUE(engine->StepUntil([&] { return !Panel(); }, 120));
    EXPECT_EQ(Count("------接受任务 : 找猫_放弃"), 1);
    EXPECT_EQ(Count("------接受任务 : 找猫_试炼"), 0);
}

}  // namespace
}  // namespace StoryTest
