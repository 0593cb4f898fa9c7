#include "story/e2e/DayTwoPlay.h"

#include <vector>

#include "core/startup/ZephConfig.h"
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
constexpr uint32_t kAnswers[] = {3007, 3008, 91};
// Past a pick's debounce.
constexpr int kDebounceFrames = 40;

bool Picking() {
    const UIReasoning* panel = OpenPanel<UIReasoning>();
    return panel && panel->allowInteractive;
}

UIInteractiveTopic* Candidate(const UIReasoning& panel, uint32_t id) {
    for (const auto& cell : panel.topicInteractiveList)
        if (cell && cell->id == id) return cell.Get();
    return nullptr;
}

// A word still to pick on the open trial; a picked one leaves the list.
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

std::string DayTwoPlay::PickCandidate(uint32_t topicId) {
    // Each part may be introduced by a line to read first.
    if (std::string missed = PlayMoviesUntil(Picking); !missed.empty()) return missed;
    if (!StepUntil(Picking, 900)) return "the candidates before " + std::to_string(topicId);
    UIReasoning& panel = *OpenPanel<UIReasoning>();
    UIInteractiveTopic* cell = Candidate(panel, topicId);
    if (!cell) return "the candidate " + std::to_string(topicId);
    if (std::string missed = FocusOn(panel, *cell); !missed.empty()) return missed;
    Confirm();
    engine_.Step(kDebounceFrames);
    return {};
}

std::string DayTwoPlay::AnswerTheReasoning() {
    for (const uint32_t answer : kAnswers)
        if (std::string missed = PickCandidate(answer); !missed.empty()) return missed;
    if (!StepUntil([] { return OpenPanel<UIRefining>() != nullptr; }, 900)) return "the trial";
    return {};
}

std::string DayTwoPlay::GiveUpTheReasoning() {
    for (const uint32_t answer : {kAnswers[0], kAnswers[1]})
        if (std::string missed = PickCandidate(answer); !missed.empty()) return missed;
    const auto closable = [] {
        const UIReasoning* panel = OpenPanel<UIReasoning>();
        return panel && panel->allowInteractive && panel->btnClose->GetSceneObject().ActiveSelf();
    };
    if (!StepUntil(closable, 900)) return "the close button of a question without its answer";
    Cancel();
    if (!StepUntil([] { return OpenPanel<UIReasoning>() == nullptr; }, 300)) return "the reasoning closing";
    return {};
}

std::string DayTwoPlay::PickWord(const std::string& name) {
    // A stage's lines are read before its words take picks.
    const auto ready = [&] { return !ZephConfig::IsMovieRunning && Word(name) != nullptr; };
    if (std::string missed = PlayMoviesUntil(ready); !missed.empty()) return missed;
    if (!StepUntil(ready, 900)) return "the word " + name;
    // The keyboard's confirm keys do not pick the words: a keyboard player's route gives the reasoning up.
    if (Kind() == InputKind::Keyboard) return "the word " + name + ", which the keys do not pick";
    UIInteractiveTopic& word = *Word(name);
    const bool pad = Kind() == InputKind::Gamepad;
    if (pad) {
        // The pad's confirm held on the focused word fills its ring.
        if (std::string missed = FocusOn(*OpenPanel<UIRefining>(), word); !missed.empty()) return missed;
        HoldConfirm(true);
    } else {
        // The picture hangs below the word's place; a click takes the focus, the button held down on the
        // focused word fills its ring.
        const auto* picture =
            word.GetTransform().Find("sprite")->GetSceneObject().GetComponent<Engine::UITexture>();
        EngineTest::PointAt(engine_, word.GetTransform(), static_cast<float>(picture->Height()) / 2);
        engine_.Platform().Script().PressMouseButton(0);
        engine_.Step();
        engine_.Platform().Script().ReleaseMouseButton(0);
        engine_.Step(kDebounceFrames);
        engine_.Platform().Script().PressMouseButton(0);
    }
    const bool picked = StepUntil([&] { return Word(name) == nullptr; }, 300);
    if (pad)
        HoldConfirm(false);
    else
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
