#pragma once
// The story task tracker: accepts, finishes and chains the day's tasks, and reads the movies they play.

#include <memory>
#include <string>

#include "story/SubMgr.h"
#include "story/movies/EventData.h"

namespace Zeph {

class TrackMgr : public SubMgr {
public:
    // The movie of that name from the data asset folder, through the data-file table when data files are
    // on (a name the table lacks is logged and read from its folder). Never null: a movie that cannot be
    // read is logged and reads as an empty movie.
    // `log` changes nothing.
    static std::shared_ptr<EventData> ImportEvent(const std::string& name, bool log);
    // Writes a movie under the local data folder: an authoring aid.
    static void ExportEvent(const EventData& movieData, const std::string& exportName);
};

}  // namespace Zeph
