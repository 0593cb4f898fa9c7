#pragma once
// The sample story's first day as a player plays it on the headless backend, from the boot to the next
// morning: the title's new game, the opening and its next morning with the guide of talking to people,
// the juice-shop keeper's talk, the bookshop's broken window on the street, who was in the shop, the card
// duel at the bookshop on the wet street, the stairs home and the note on the home's door, with the
// keyboard or the gamepad alone (StoryPlayer). Each step answers what it did not reach, or nothing; the
// end-to-end tests check between the steps, the benchmark times them.

#include <cstdint>
#include <string>

#include "story/e2e/StoryPlayer.h"

namespace StoryPlay {

inline constexpr int32_t kKeeper = 41;
inline constexpr int32_t kBookshop = 2003;
inline constexpr int32_t kStairs = 3104;
inline constexpr int32_t kHomeDoor = 3214;
inline constexpr int32_t kKeeperTask = 201001;
inline constexpr int32_t kWindowTask = 200002;
inline constexpr int32_t kWhoTask = 200003;
inline constexpr int32_t kStairsTask = 200006;
inline constexpr int32_t kDuelTask = 203001;
inline constexpr int32_t kNextMorningTask = 200101;

class FirstDayPlay : public StoryPlayer {
public:
    using StoryPlayer::StoryPlayer;

    // The opening and the next morning on the street, up to day one's window; the juice-shop keeper
    // waiting to be talked to opens the guide of talking to people, which she closes.
    std::string Opening();
    // Walks up to the keeper and talks to him, then waits while his bubbles follow on to the last.
    std::string TalkToTheKeeper();
    // Walks right, out of the keeper's talking distance: his icon shows again only as she comes up anew.
    std::string WalkAwayFromTheKeeper();
    std::string LookAtTheWindow();
    // The shop's cat, then the thunder and the way out into the street.
    std::string AnswerWhoWasInTheShop();
    // On the wet street before going home, once the shopkeeper's card duel is offered: the duel at the
    // bookshop, won.
    std::string WinTheDuel();
    std::string GoHome();
    // The note with its topic and save, and the night into the next day.
    std::string ReadTheNote();
    // Every step from the boot in order but the keeper's talk, up to the first that fails.
    std::string PlayThrough();

    // The next day's card goes by itself; the next morning's task comes after it.
    std::string AwaitTheNextMorning();
};

}  // namespace StoryPlay
