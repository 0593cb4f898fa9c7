/*
 * Builds movie paths and reads record files into EventData. Both failure paths of Read, an
 * unreadable file and a record of another class, log an error and return a fresh empty movie.
 */
#include "story/movies/MovieFile.h"

#include <algorithm>

#include "core/util/KSUtils.h"
#include "core/util/ZephHelper.h"
#include "engine/log/Log.h"

namespace Zeph {

std::string MovieFile::PathOf(std::string_view name) {
    return "Movies/" + ZephHelper::GetMovieFolder(name) + "/" + std::string(name) + ".gmov";
}

std::shared_ptr<EventData> MovieFile::Read(const std::string& url) {
    auto record = Kestrel::KSUtils::ReadRecordFile(url, EventData::FileClasses());
    if (!record) {
        Engine::Log::Error(record.error());
        return std::make_shared<EventData>();
    }
    auto movie = std::dynamic_pointer_cast<EventData>(*record);
    if (!movie) {
        Engine::Log::Error(url + ": the file holds a " + (*record)->GetClassInfo().Name() + ", not a " +
                           EventData::StaticClass().Name());
        return std::make_shared<EventData>();
    }
    for (size_t i = 0; i < movie->events.size(); ++i)
        if (!movie->events[i])
            Engine::Log::Warning(url + ": operation " + std::to_string(i) + " is null and is left out");
    // Runs after the warnings so that they name positions in the file: of A, null, B the warning
    // says 1, and B then moves from 2 to 1.
    std::erase(movie->events, nullptr);
    return movie;
}

}  // namespace Zeph
