// The refining trial of the sample's day two (task 205002): stage 2 floats the bus shelter (target) and
// the landlady (decoy), stage 3 the walkman and the notebook (targets) and the medicine (decoy); the end
// leads to task 205004, which unlocks two notebook pages. Words are picked as a player does: a click
// focuses a word, holding the button down on it fills its ring and picks it.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UITexture.h"
#include "screens/reasoning/UIReasoning.h"
#include "screens/refining/ChainMove.h"
#include "screens/refining/UIRefining.h"
#include "story/reasoning/ReasoningConfig.h"
#include "story/reasoning/ReasoningData.h"
#include "story/reasoning/ReasoningInfo.h"
#include "story/tasks/StoryFixture.h"
#include "support/UIPointer.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractiveTopic.h"
#include "ui/widgets/animation/TextureArrayAnimation.h"

namespace StoryTest {
namespace {

constexpr int32_t kTrialTask = 205002;
constexpr int32_t kNotebookTask = 205004;

class UIRefiningTest : public StoryFixture {
protected:
    UIRefiningTest() {
        if (!booted) return;
        engine->Step();
        StartGame(EDay::第二天);
        tracker->SetCurrentDay(EDay::第二天, true);
        ZephConfig::ActiveHandler(false);
    }

    template <class Panel>
    Panel* OpenPanel() {
        const auto panels = engine->GetWorld().FindObjectsOfType<Panel>();
        return panels.size() == 1 ? panels.front() : nullptr;
    }
    UIRefining* Trial() { return OpenPanel<UIRefining>(); }
    // Until the words of the stage float.
    bool WaitForWords() {
        return engine->StepUntil([&] { return Trial() && !Trial()->topicInteractiveList.empty(); }, 600);
    }
    UIInteractiveTopic* Word(const std::string& name) {
        for (const auto& cell : Trial()->topicInteractiveList)
            if (cell && cell->GetSceneObject().Name() == name) return cell.Get();
        return nullptr;
    }
    void PointAt(UIInteractiveTopic& word) {
        const auto* picture =
            word.GetTransform().Find("sprite")->GetSceneObject().GetComponent<Engine::UITexture>();
        // The picture hangs below the word's place.
        EngineTest::PointAt(*engine, word.GetTransform(), static_cast<float>(picture->Height()) / 2);
    }
    void Press(int frames) {
        engine->Platform().Script().PressMouseButton(0);
        engine->Step(frames);
        engine->Platform().Script().ReleaseMouseButton(0);
        engine->Step(2);
    }
    // A click to focus it, then the button held down on it until it is picked.
    void Pick(const std::string& name) {
        ASSERT_TRUE(WaitForWords()) << name;
        UIInteractiveTopic* word = Word(name);
        ASSERT_TRUE(word) << name;
        PointAt(*word);
        Press(1);
        ASSERT_EQ(Trial()->NowUIInteractive(), word) << name << " takes the focus";
        engine->Step(40);  // past the pick's debounce
        engine->Platform().Script().PressMouseButton(0);
        ASSERT_TRUE(engine->StepUntil([&] { return !Word(name); }, 200)) << name << " is picked";
        engine->Platform().Script().ReleaseMouseButton(0);
        engine->Step(2);
    }
    static int Broken(UIRefining& trial) {
        int n = 0;
        for (ChainMove* strip : trial.GetSceneObject().GetComponentsInChildren<ChainMove>(true))
            n += strip->broken();
        return n;
    }
};

TEST_F(UIRefiningTest, TheSampleTrialPlayedToItsEndUnlocksTheNotebook) {
    tracker->Accept(kTrialTask, true, true);
    engine->Step();
    UIRefining* trial = Trial();
    ASSERT_TRUE(trial);
    EXPECT_EQ(trial->refiningId, 2u);
    ASSERT_TRUE(WaitForWords());
    EXPECT_EQ(Count("试炼开始-2"), 1);
    ASSERT_TRUE(Word("候车棚") && Word("老板娘"));
    EXPECT_TRUE(Word("候车棚")->isTargetTopic);
    EXPECT_EQ(Word("候车棚")->GetTransform().Parent(), trial->topicParent.Get());
    EXPECT_EQ(Word("老板娘")->GetTransform().Parent(), trial->interferenceParent.Get());
    EXPECT_EQ(Word("候车棚")
                  ->GetTransform()
                  .Find("sprite")
                  ->GetSceneObject()
                  .GetComponent<Engine::UITexture>()
                  ->GetColor(),
              ZephConfig::uiKeyColor);

    // A press on a word that is not focused does nothing; letting go early starts the ring again.
    UIInteractiveTopic* shelter = Word("候车棚");
    trial->SetNowUIInteractive(Word("老板娘"), false);
    PointAt(*shelter);
    Press(90);
    EXPECT_FALSE(shelter->used) << "pressed without the focus";
    Press(1);
    ASSERT_EQ(trial->NowUIInteractive(), shelter);
    engine->Step(40);
    Press(30);
    EXPECT_FALSE(shelter->used) << "let go before the ring filled";
    auto* ring = shelter->GetTransform()
                     .Find("bgPickOn/progress")
                     ->GetSceneObject()
                     .GetComponent<TextureArrayAnimation>();
    EXPECT_FALSE(ring->GetSceneObject().ActiveSelf());
    EXPECT_EQ(ring->index, 0);

    // The decoy plays its movie and breaks nothing; the target breaks one group and ends the stage.
    Pick("老板娘");
    EXPECT_EQ(Count("读取演出文件：Movies/试炼/rf-2-老板娘.gmov"), 1);
    EXPECT_EQ(Broken(*trial), 0);
    Pick("候车棚");
    EXPECT_EQ(Broken(*trial), 2) << "both strips of the first group";

    // The next stage runs on the same screen: two targets, a group each.
    ASSERT_TRUE(engine->StepUntil([&] { return Count("试炼开始-3") == 1; }, 300));
    ASSERT_TRUE(WaitForWords());
    EXPECT_EQ(Trial(), trial);
    Pick("随身听");
    Pick("药");
    ASSERT_TRUE(Word("手帐"));
    Pick("手帐");
    EXPECT_EQ(Broken(*trial), 4) << "the last target breaks every group left";
    EXPECT_TRUE(trial->topicInteractiveList.empty());

    ASSERT_TRUE(engine->StepUntil([&] { return !Trial(); }, 400))
        << "the chains fly off and the screen fades";
    EXPECT_EQ(Count("------接受任务 : 找猫_手帐"), 1);
    EXPECT_TRUE(Saves().SystemSave().noteBookSet.Contains(ENoteBookDay::D4));
    EXPECT_TRUE(Saves().SystemSave().noteBookSet.Contains(ENoteBookDay::D5));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Story data that breaks the screens' rules: the item is left out with an error line, and the screen goes
// on, so the story does not stop there.
enum class Fault { EleventhCandidate, MissingStage, TopicsWithoutAPlace };

struct FaultCase {
    const char* name;
    Fault fault;
    const char* error;
};

class StoryDataFaultTest : public UIRefiningTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    void TearDown() override {
        if (saved) Question()->reasoningTopicList = *saved;
    }
    static std::shared_ptr<ReasoningQuestion> Question() {
        return ZephConfig::reasoningData->GetConfig(EDay::第二天)->parts.front()->reasoningQuestions.front();
    }
    // The day's first question given eleven candidates; the one of the lowest id is left out.
    void ElevenCandidates() {
        saved = Question()->reasoningTopicList;
        for (int32_t id : {3001, 3002, 3003, 3004, 3005, 3006, 3009, 1}) {
            auto candidate = std::make_shared<ReasoningTopic>();
            candidate->topicId = id;
            Question()->reasoningTopicList.push_back(candidate);
        }
    }
    void Open(Fault fault) {
        switch (fault) {
            case Fault::EleventhCandidate:
                ElevenCandidates();
                UIService::Instance().OpenUI(UIName::UIReasoning, {kTrialTask, 0, false});
                break;
            case Fault::MissingStage:
                UIService::Instance().OpenUI(UIName::UIRefining, {99u, kNotebookTask, false});
                break;
            case Fault::TopicsWithoutAPlace:
                UIService::Instance().OpenUI(UIName::UIRefining, {1u, kNotebookTask, false});
                break;
        }
    }
    // The screen took the rest: the reasoning its answer, the trial let the story go on.
    bool WentOn(Fault fault) {
        if (fault != Fault::EleventhCandidate)
            return !OpenPanel<UIRefining>() && Count("------接受任务 : 找猫_手帐") == 1;
        UIReasoning* panel = OpenPanel<UIReasoning>();
        if (!panel || !panel->allowInteractive) return false;
        EXPECT_EQ(panel->topicInteractiveList.size(), 10u);
        panel->Trigger(&panel->topicBtnGrid->Find("3007")->GetSceneObject());
        return proxy->saveData->reasoningInfo->answerQuestionSet.Contains(10301);
    }
    std::optional<Engine::List<std::shared_ptr<ReasoningTopic>>> saved;
};

TEST_P(StoryDataFaultTest, TheItemIsLeftOutWithAnErrorAndTheScreenGoesOn) {
    const FaultCase& c = GetParam();
    Open(c.fault);
    EXPECT_TRUE(engine->StepUntil([&] { return WentOn(c.fault); }, 900));
    const auto errors = Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        return e.find(c.error) != std::string::npos;
    })) << (errors.empty() ? "no error" : errors.front());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoryDataFaultTest,
                         ::testing::Values(FaultCase{"EleventhReasoningCandidate", Fault::EleventhCandidate,
                                                     "has more than 10 candidates; topic 1 is left out"},
                                           FaultCase{"MissingRefiningRow", Fault::MissingStage,
                                                     "RefiningTable has no row 99"},
                                           FaultCase{"TopicsWithoutAPlace", Fault::TopicsWithoutAPlace,
                                                     "topic 3002 \"屋外\" has no place on the trial"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace StoryTest
