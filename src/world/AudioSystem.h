#pragma once
// The sound subsystem of the game loop. Music and sound playback by audio id arrive with the audio
// table; the folder and the lists it keeps are set up here.

#include <string>

#include "core/loop/GameSubSystem.h"
#include "core/util/SingletonNewFirst.h"

namespace Zeph {

class AudioSystem final : public Kestrel::SingletonNewFirst<AudioSystem>, public Kestrel::GameSubSystem {
public:
    AudioSystem() = default;

    const std::string& AudioFolder() const { return audioFolder_; }

private:
    std::string audioFolder_ = "Audio\\";
};

}  // namespace Zeph
