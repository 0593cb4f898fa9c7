/*
 * Describes for reflection a record that holds just the name of the movie to play.
 */
#include "story/tasks/PlayMovieByDay.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& PlayMovieByDay::StaticClass() {
    static const auto info =
        Engine::RecordClass<PlayMovieByDay>("Zeph.PlayMovieByDay", std::string(kGameLibrary))
            .Field<&PlayMovieByDay::eventName>("eventName")
            .Build();
    return *info;
}

}  // namespace Zeph
