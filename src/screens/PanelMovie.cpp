/*
 * Builds the request for a panel's movie and plays it. The caller's callback travels in the
 * RunNeed as its action, which EventMgr receives along with the steps.
 */
#include "screens/PanelMovie.h"

#include "story/GameFacade.h"
#include "story/movies/EventData.h"
#include "story/movies/EventMgr.h"
#include "story/movies/RunNeed.h"
#include "story/tasks/TrackMgr.h"

namespace Zeph {

std::shared_ptr<RunNeed> PreparePanelMovie(const std::string& name, std::function<void()> then) {
    auto rn = std::make_shared<RunNeed>();
    if (!name.empty()) {
        const auto movie = TrackMgr::ImportEvent(name, true);
        rn->events.assign(movie->events.begin(), movie->events.end());
    }
    rn->movieName = name;
    rn->action = std::move(then);
    return rn;
}

void PlayPanelMovie(const std::shared_ptr<RunNeed>& movie) {
    EventMgr* events = GameFacade::GetEventMgr();
    // If there is no EventMgr or it turns the movie down, the action runs here, so the panel still
    // moves on.
    if ((!events || !events->Play(movie, true)) && movie->action) movie->action();
}

}  // namespace Zeph
