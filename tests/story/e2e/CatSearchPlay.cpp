/*
 * Drives the second day's search through an inherited player that steps the engine and sends
 * input. Each step returns an empty string on success or the name of what it failed to reach, so
 * callers can chain steps and stop at the first miss. PlayOn fixes the order, and each step relies
 * on the screen the previous one left open. State is read from the open panels on every poll
 * instead of being kept here.
 */
#include "story/e2e/CatSearchPlay.h"

#include "core/startup/ZephConfig.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "screens/reasoning/UIReasoning.h"
#include "screens/refining/UIRefining.h"
#include "story/e2e/DayTwoPlay.h"
#include "ui/focus/UIInteractiveTopic.h"

namespace StoryPlay {

using namespace Zeph;

namespace {

constexpr uint32_t kShelter = 3007, kWalkman = 3008, kNotebook = 91;

// False while the panel is closed as well as while it refuses picks, so one predicate covers both
// waits.
bool Picking() {
    const UIReasoning* panel = OpenPanel<UIReasoning>();
    return panel && panel->allowInteractive;
}

UIInteractiveTopic* Cell(const std::vector<Engine::Ref<UIInteractiveTopic>>& cells, uint32_t id) {
    for (const auto& cell : cells)
        if (cell && cell->id == id) return cell.Get();
    return nullptr;
}

// Skipping used cells is what moves PickTheKeyWords on: the same call yields the next word once
// the last one is marked.
UIInteractiveTopic* KeyWord(const UIRefining& trial) {
    for (const auto& cell : trial.topicInteractiveList)
        if (cell && cell->isTargetTopic && !cell->used) return cell.Get();
    return nullptr;
}

}  // namespace

std::string CatSearchPlay::GoOut() {
    if (!Active(kNextMorningTask)) return "the morning at the home's door";
    // Out of the door, the notice on the bookshop's door that sends her to the park, the walkman on the
    // bench there and the uncle, each with its movie read through; his account opens the question.
    for (const int32_t entity : {kHomeDoor, kBookshopNotice, kBench, kUncle})
        if (std::string missed = UseAndRead(entity); !missed.empty()) return missed;
    if (!StepUntil([] { return OpenPanel<UIReasoning>() != nullptr; }, 300))
        return "the question where the cat went";
    return {};
}

std::string CatSearchPlay::AnswerTheReasoning(const std::vector<uint32_t>& answers) {
    for (const uint32_t answer : answers) {
        if (std::string missed = PlayMoviesUntil(Picking); !missed.empty()) return missed;
        if (!StepUntil(Picking, 600)) return "the picks before " + std::to_string(answer);
        // The wait above ended with Picking true, which needs an open panel, so this pointer is
        // not null.
        UIReasoning& panel = *OpenPanel<UIReasoning>();
        UIInteractiveTopic* cell = Cell(panel.topicInteractiveList, answer);
        if (!cell) return "the candidate " + std::to_string(answer);
        if (std::string missed = FocusOn(panel, *cell); !missed.empty()) return missed;
        Confirm();
        // The pick is taken once; the panel ignores confirms for a moment after it.
        engine_.Step(40);
    }
    if (!StepUntil([] { return !OpenPanel<UIReasoning>(); }, 600)) return "the question closing";
    return {};
}

std::string CatSearchPlay::AnswerWhereTheCatWent() {
    if (std::string missed = AnswerTheReasoning({kShelter, kWalkman, kNotebook}); !missed.empty())
        return missed;
    if (!StepUntil([] { return OpenPanel<UIRefining>() != nullptr; }, 300)) return "the trial's screen";
    return {};
}

// Picks one word per round and learns of the trial's end at the start of the following round. With
// the limit of 12, a trial of 11 words still passes: eleven rounds pick, the twelfth finds the
// panel gone.
std::string CatSearchPlay::PickTheKeyWords() {
    for (int picks = 0; picks < 12; ++picks) {
        const auto ready = [] {
            const UIRefining* trial = OpenPanel<UIRefining>();
            // A closed trial counts as ready too; otherwise the wait after the last word would run
            // out and report a miss.
            return !trial || (!ZephConfig::IsMovieRunning && KeyWord(*trial));
        };
        if (std::string missed = PlayMoviesUntil(ready); !missed.empty()) return missed;
        if (!StepUntil(ready, 600)) return "the trial's next key word";
        UIRefining* trial = OpenPanel<UIRefining>();
        if (!trial) return {};
        UIInteractiveTopic* word = KeyWord(*trial);
        if (std::string missed = FocusOn(*trial, *word); !missed.empty()) return missed;
        // The wait below asks this reference, not the raw pointer, and takes an empty reference as
        // picked, just like the used flag.
        const Engine::Ref<UIInteractiveTopic> held(word);
        HoldConfirm(true);
        const bool picked = StepUntil([&] { return !held || held->used; }, 300);
        // Released before the result is looked at, so a failed pick does not leave the button down
        // for later steps.
        HoldConfirm(false);
        engine_.Step();
        if (!picked) return "the key word " + std::to_string(word->id) + " picked";
    }
    return "the trial's end";
}

std::string CatSearchPlay::PassTheTrial() {
    if (std::string missed = PickTheKeyWords(); !missed.empty()) return missed;
    if (!StepUntil([] { return !OpenPanel<UIRefining>(); }, 600)) return "the trial closing";
    return {};
}

std::string CatSearchPlay::ReadTheNotebook() {
    return PlayMovies();
}

// Does not play the first day itself: GoOut fails at once unless the next morning's task is
// already active.
std::string CatSearchPlay::PlayOn() {
    using Step = std::string (CatSearchPlay::*)();
    const Step steps[] = {&CatSearchPlay::GoOut, &CatSearchPlay::AnswerWhereTheCatWent,
                          &CatSearchPlay::PassTheTrial, &CatSearchPlay::ReadTheNotebook};
    for (const Step step : steps)
        if (std::string missed = (this->*step)(); !missed.empty()) return missed;
    return {};
}

}  // namespace StoryPlay
