#pragma once
// Flags that movies set on the play-through.

#include <cstdint>

#include "engine/reflect/Types.h"

namespace Zeph {

class OpenData : public Engine::RecordOf<OpenData> {
public:
    // The audio id of the music a movie locked; while it is not 0, movies cannot change the music and
    // maps play it instead of their own.
    int32_t bgmLock = 0;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
