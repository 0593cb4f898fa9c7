#pragma once
// The sample story's second day as a player plays it on the headless backend, from the morning's home
// door to the night: out into the street, the notice on the bookshop's door, the park, the walkman on the
// bench and the uncle by the trees, the reasoning on where Inky went and, once it is answered, the refining
// trial, then the bus shelter and the night at home. Everything goes by the player's input kind
// (StoryPlayer): the reasoning's candidates are picked with the focus and given up with the cancel key;
// the trial's words are held with the pad's confirm, and by a keyboard's player with the mouse button, as
// the keyboard's keys do not pick them. Each step answers what it did not reach, or nothing.

#include <cstdint>
#include <string>

#include "story/e2e/StoryPlayer.h"

namespace StoryPlay {

inline constexpr int32_t kBookshopNotice = 2003;
inline constexpr int32_t kBench = 3204;  // the walkman lies on it
inline constexpr int32_t kUncle = 42;

class DayTwoPlay : public StoryPlayer {
public:
    using StoryPlayer::StoryPlayer;

    // Through the home's door onto the street.
    std::string GoOut();
    // The notice on the bookshop's door, which sends her to the park.
    std::string GoToThePark();
    // The walkman on the bench, noted in the notebook: the last part's answer.
    std::string LookAtTheWalkman();
    // The uncle's account, which opens the reasoning.
    std::string AskTheUncle();
    // Every part answered; the trial opens.
    std::string AnswerTheReasoning();
    // The parts answered up to the one whose answer is not at hand (the notebook, without the walkman's
    // note in it), then given up.
    std::string GiveUpTheReasoning();
    // Every target picked; with a wrong thought, each stage's decoy first.
    std::string PassTheTrial(bool wrongThought);
    // The movies after the reasoning or the trial, up to the day's change.
    std::string ToTheNight();

private:
    std::string PickCandidate(uint32_t topicId);
    std::string PickWord(const std::string& name);
};

}  // namespace StoryPlay
