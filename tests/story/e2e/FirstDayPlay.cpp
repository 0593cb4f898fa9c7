/*
 * Plays the first day by alternating input with waits on the game's state: a step walks up to a
 * target and uses it, plays any movies, then checks the active task or the current map. A step
 * starts where the one before it left the player and the story, so the order matters. The first
 * miss ends a step early and its phrase is passed up unchanged.
 */
#include "story/e2e/FirstDayPlay.h"

#include "core/startup/ZephConfig.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/tasks/TrackMgr.h"
#include "world/characters/RoleCharacter.h"

namespace StoryPlay {

using namespace Zeph;

std::string FirstDayPlay::Opening() {
    // The manager is tested for null inside the predicate, so one that does not exist yet counts
    // as not running and the wait goes on.
    if (!StepUntil([] { return GameFacade::GetEventMgr() && GameFacade::GetEventMgr()->IsRun(); }, 60))
        return "the opening movie";
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    if (!Active(kWindowTask)) return "day one's window";
    return CloseTheGuide();
}

std::string FirstDayPlay::TalkToTheKeeper() {
    if (std::string missed = WalkUpAndUse(kKeeper); !missed.empty()) return missed;
    const TrackMgr& tracker = *GameFacade::GetTrackMgr();
    // Waits for the permission to drop before waiting for its return; without this first wait the
    // second could pass at once, before the talk had begun.
    if (!StepUntil([&] { return !tracker.AllowNPCTask(kKeeperTask); }, 60)) return "the keeper's talk";
    // Each bubble shows for 3.5 s; the last gives the talk back.
    if (!StepUntil([&] { return tracker.AllowNPCTask(kKeeperTask); }, 900)) return "the keeper's last bubble";
    return {};
}

std::string FirstDayPlay::WalkAwayFromTheKeeper() {
    const MapMgr* maps = GameFacade::GetMapMgr();
    const RoleCharacter* keeper = maps ? maps->FoundRole(kKeeper) : nullptr;
    const RoleCharacter* player = maps ? maps->GetNowPlayer() : nullptr;
    if (!keeper || !player) return "the keeper and the player";
    Hold(Direction::Right);
    const bool away = StepUntil(
        [&] {
            // The difference is signed, so only the keeper's right side counts: three units to his
            // right gives 3, three to his left gives -3, which stays below a positive distance.
            return player->GetTransform().Position().x - keeper->GetTransform().Position().x >
                   ZephConfig::npcDialogDistance;
        },
        600);
    // Released before the result is looked at, so a failed walk does not leave the direction held
    // for the next step.
    LetGo(Direction::Right);
    engine_.Step();
    if (!away) return "the player out of the keeper's talking distance";
    return {};
}

std::string FirstDayPlay::LookAtTheWindow() {
    if (std::string missed = WalkUpAndUse(kBookshop); !missed.empty()) return missed;
    if (!Active(kWhoTask)) return "the question who was in the shop";
    return {};
}

std::string FirstDayPlay::AnswerWhoWasInTheShop() {
    // The second topic is the shop's cat.
    if (std::string missed = AnswerTheTopic(1); !missed.empty()) return missed;
    // Checked before the movies, so an answer that was not taken is reported as such and not as a
    // street never reached.
    if (Active(kWhoTask)) return "the answer the shop's cat";
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    if (MapMgr::nowMapId != EGameMap::主街道 || !Active(kStairsTask)) return "the wet street";
    return {};
}

std::string FirstDayPlay::WinTheDuel() {
    // The shop is the same target as in LookAtTheWindow, so the duel must already be on offer
    // before she walks up to it.
    if (!Active(kDuelTask)) return "the duel offered";
    if (std::string missed = WalkUpAndUse(kBookshop); !missed.empty()) return missed;
    if (std::string missed = PlayTheDuel(); !missed.empty()) return missed;
    if (Active(kDuelTask)) return "the duel done";
    return {};
}

std::string FirstDayPlay::GoHome() {
    if (std::string missed = WalkUpAndUse(kStairs); !missed.empty()) return missed;
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    if (MapMgr::nowMapId != EGameMap::家) return "the home";
    return {};
}

std::string FirstDayPlay::ReadTheNote() {
    if (std::string missed = WalkUpAndUse(kHomeDoor); !missed.empty()) return missed;
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    return AwaitTheNextMorning();
}

// Separate from ReadTheNote so that a test which loads the note's slot can wait for the morning
// without reading the note again.
std::string FirstDayPlay::AwaitTheNextMorning() {
    if (!AwaitTask(kNextMorningTask).empty()) return "the next morning";
    return {};
}

std::string FirstDayPlay::PlayThrough() {
    using Step = std::string (FirstDayPlay::*)();
    // ToTitle and NewGame are inherited; their member pointers convert to the derived class's
    // type, which lets one array hold them all.
    const Step steps[] = {&FirstDayPlay::ToTitle,
                          &FirstDayPlay::NewGame,
                          &FirstDayPlay::Opening,
                          &FirstDayPlay::LookAtTheWindow,
                          &FirstDayPlay::AnswerWhoWasInTheShop,
                          &FirstDayPlay::WinTheDuel,
                          &FirstDayPlay::GoHome,
                          &FirstDayPlay::ReadTheNote};
    for (const Step step : steps)
        if (std::string missed = (this->*step)(); !missed.empty()) return missed;
    return {};
}

}  // namespace StoryPlay
