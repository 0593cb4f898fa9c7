#pragma once
// The sample story's second day up to its trial, played on from the first day's next morning: out of
// the home's door onto the street, to the park by the bookshop's notice, the walkman on the bench and the
// uncle's account, the question where the cat went answered right (the shelter, the
// walkman, the notebook), the trial that follows passed by picking its key words, and the notebook's two
// new days. Each step answers what it did not reach, or nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "story/e2e/FirstDayPlay.h"

namespace StoryPlay {

class CatSearchPlay : public FirstDayPlay {
public:
    using FirstDayPlay::FirstDayPlay;

    // Through the home's door to the park, up to the question taking picks.
    std::string GoOut();
    // Up to the trial's screen that the right answers open.
    std::string AnswerWhereTheCatWent();
    std::string PassTheTrial();
    // The notebook's movie read through.
    std::string ReadTheNotebook();
    // Every step above in order, after the first day's, up to the first that fails.
    std::string PlayOn();

protected:
    // Picks each answer of the reasoning's parts in turn, with the focus.
    std::string AnswerTheReasoning(const std::vector<uint32_t>& answers);
    // Picks every key word of the trial's stages with a long press, until the trial closes.
    std::string PickTheKeyWords();
};

}  // namespace StoryPlay
