#pragma once
// The movie a task plays when it finishes.

#include <string>

#include "engine/reflect/Types.h"

namespace Zeph {

class PlayMovieByDay : public Engine::RecordOf<PlayMovieByDay> {
public:
    // "无": no movie.
    std::string eventName;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
