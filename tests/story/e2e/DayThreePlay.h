#pragma once
// The sample story's third day and its two endings as a player plays them on the headless backend, with
// one kind of input the whole way: the day is entered from the title the way the developers' day list
// enters it, the bookend's card is picked up, the bookshop's question is answered on the topic panel, and
// either the wrong answer ends the game or the right one leads home to the last picture; both endings go
// back to the title.

#include <cstdint>
#include <string>
#include <vector>

#include "story/e2e/StoryPlayer.h"

namespace Zeph {
class UIPlotTree;
class UIInteractivePlot;
}  // namespace Zeph

namespace StoryPlay {

inline constexpr int32_t kAskTask = 209002;
inline constexpr int32_t kChoiceTask = 209003;
inline constexpr int32_t kWayHomeTask = 209007;
inline constexpr int32_t kEndingTask = 209008;
inline constexpr int32_t kBookendCard = 3957;

class DayThreePlay : public StoryPlayer {
public:
    using StoryPlayer::StoryPlayer;

    // From the title, straight into day three's morning on the street.
    std::string EnterDayThree();
    // The morning's movie read through, up to the bookshop's question waiting on the street.
    std::string Morning();
    // The bookend's card on the pavement, picked up, and the box that shows it closed.
    std::string PickUpTheCard();
    // The shopkeeper's question at the bookshop, up to the open topic panel.
    std::string AskAtTheBookshop();
    // The muddy paw prints: the truth, and the way home it opens.
    std::string TellTheTruth();
    // The man in the raincoat: the shop closes for good and the game-over screen comes up.
    std::string BlameTheStranger();
    // A confirm on the game-over screen, up to the title.
    std::string LeaveTheGameOver();
    std::string GoHome();
    // The desk at home, up to the last picture's line waiting for the player.
    std::string ReachTheLastPicture();
    // The last line read through, and back to the title.
    std::string CloseTheStory();
    // The title's continue, up to the plot tree built; the first time, the tree's guide over it is held
    // away.
    std::string ContinueFromTheTitle();
    // The node's save on the open tree, picked and confirmed with its question, up to the game standing.
    // The keys and the pad steer the focus to the node along the tree; the mouse clicks its way to it.
    std::string LoadTheNode(uint32_t node);

private:
    std::string Answer(int downs);
    std::string PickTheNode(Zeph::UIPlotTree& tree, Zeph::UIInteractivePlot& cell);
    // The direction presses that take the tree's focus to the cell, none when no way leads there.
    static std::vector<Direction> RouteTo(const Zeph::UIPlotTree& tree, const Zeph::UIInteractive& cell);
    // The cell stands in the tree's view, far enough inside to be clicked.
    static bool Shown(const Zeph::UIPlotTree& tree, const Zeph::UIInteractive& cell);
};

}  // namespace StoryPlay
