#include "story/e2e/DayTwoPlay.h"

#include "data/saves/SaveService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UITexture.h"
#include "screens/reasoning/UIReasoning.h"
#include "screens/refining/UIRefining.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "support/UIPointer.h"
#include "ui/focus/UIInteractiveTopic.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace StoryPlay {

using namespace Zeph;

namespace {

constexpr int32_t kHomeDoor = 3214;
// The answers of the reasoning's three parts: the bus shelter, the walkman, the notebook.
constexpr int32_t kAnswers[] = {3007, 3008, 91};
// Past a pick's debounce.
constexpr int kDebounceFrames = 40;

UIInteractiveTopic* Word(const std::string& name) {
    UIRefining* trial = OpenPanel<UIRefining>();
    if (!trial) return nullptr;
    for (const auto& cell : trial->topicInteractiveList)
        if (cell && cell->GetSceneObject().Name() == name) return cell.Get();
    return nullptr;
}

bool OnMap(EGameMap map) {
    return MapMgr::MapIsValid && MapMgr::nowMapId == map;
}

}  // namespace

std::string DayTwoPlay::GoOut() {
    if (std::string missed = UseAndRead(kHomeDoor); !missed.empty()) return missed;
    if (!OnMap(EGameMap::主街道)) return "the street";
    return {};
}

std::string DayTwoPlay::GoToThePark() {
    if (std::string missed = UseAndRead(kBookshopNotice); !missed.empty()) return missed;
    if (!OnMap(EGameMap::公园)) return "the park";
    return {};
}

std::string DayTwoPlay::LookAtTheWalkman() {
    return UseAndRead(kBench);
}

std::string DayTwoPlay::AskTheUncle() {
    if (std::string missed = UseAndRead(kUncle); !missed.empty()) return missed;
    if (!StepUntil([] { return OpenPanel<UIReasoning>() != nullptr; }, 300)) return "the reasoning";
    return {};
}

std::string DayTwoPlay::PickCandidate(int32_t topicId) {
    const auto picking = [] {
        const UIReasoning* panel = OpenPanel<UIReasoning>();
        return panel && panel->allowInteractive;
    };
    if (!StepUntil(picking, 900)) return "the candidates before " + std::to_string(topicId);
    Engine::Transform* button = OpenPanel<UIReasoning>()->topicBtnGrid->Find(std::to_string(topicId));
    if (!button) return "the candidate " + std::to_string(topicId);
    EngineTest::ClickOn(engine_, *button);
    engine_.Step(kDebounceFrames);
    return {};
}

std::string DayTwoPlay::AnswerTheReasoning() {
    for (const int32_t answer : kAnswers)
        if (std::string missed = PickCandidate(answer); !missed.empty()) return missed;
    if (!StepUntil([] { return OpenPanel<UIRefining>() != nullptr; }, 900)) return "the trial";
    return {};
}

std::string DayTwoPlay::GiveUpTheReasoning() {
    for (const int32_t answer : {kAnswers[0], kAnswers[1]})
        if (std::string missed = PickCandidate(answer); !missed.empty()) return missed;
    const auto closable = [] {
        const UIReasoning* panel = OpenPanel<UIReasoning>();
        return panel && panel->allowInteractive && panel->btnClose->GetSceneObject().ActiveSelf();
    };
    if (!StepUntil(closable, 900)) return "the close button of a question without its answer";
    EngineTest::ClickOn(engine_, OpenPanel<UIReasoning>()->btnClose->GetTransform());
    if (!StepUntil([] { return OpenPanel<UIReasoning>() == nullptr; }, 300)) return "the reasoning closing";
    return {};
}

std::string DayTwoPlay::PickWord(const std::string& name) {
    if (!StepUntil([&] { return Word(name) != nullptr; }, 900)) return "the word " + name;
    UIInteractiveTopic* word = Word(name);
    const auto* picture =
        word->GetTransform().Find("sprite")->GetSceneObject().GetComponent<Engine::UITexture>();
    // The picture hangs below the word's place. A click takes the focus; the button held down on the
    // focused word fills its ring.
    EngineTest::PointAt(engine_, word->GetTransform(), static_cast<float>(picture->Height()) / 2);
    engine_.Platform().Script().PressMouseButton(0);
    engine_.Step();
    engine_.Platform().Script().ReleaseMouseButton(0);
    engine_.Step(kDebounceFrames);
    engine_.Platform().Script().PressMouseButton(0);
    const bool picked = StepUntil([&] { return Word(name) == nullptr; }, 300);
    engine_.Platform().Script().ReleaseMouseButton(0);
    engine_.Step(2);
    return picked ? "" : "the word " + name + " picked";
}

std::string DayTwoPlay::PassTheTrial(bool wrongThought) {
    const std::vector<std::vector<std::string>> stages = {{"老板娘", "候车棚"}, {"药", "随身听", "手帐"}};
    for (const auto& words : stages)
        for (size_t i = wrongThought ? 0 : 1; i < words.size(); ++i)
            if (std::string missed = PickWord(words[i]); !missed.empty()) return missed;
    if (!StepUntil([] { return OpenPanel<UIRefining>() == nullptr; }, 600)) return "the trial closing";
    return {};
}

std::string DayTwoPlay::ToTheNight() {
    // The branches run movie after movie, a task between each.
    const auto nextDay = [] { return SaveService::Instance().CurrentDay() == EDay::第三天; };
    for (int movies = 0; movies < 12 && !nextDay(); ++movies) {
        if (std::string missed = PlayMovies(); !missed.empty()) return missed;
        StepUntil([&] { return nextDay() || GameFacade::GetEventMgr()->IsRun(); }, 120);
    }
    if (!nextDay()) return "the next day";
    return {};
}

}  // namespace StoryPlay
