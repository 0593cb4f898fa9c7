#pragma once
// One full-screen effect switched on on the scene camera: a component on the rig's role camera whose
// settings the effect is drawn with. Destroying it switches the effect off.

#include <string>

#include "engine/scene/Component.h"
#include "story/movies/MovieEnums.h"
#include "world/WorldEnums.h"

namespace Zeph {

class CameraFilter final : public Engine::Component {
public:
    ECameraEffect effect{};
    // The rain on the lens.
    float rainIntensity = 0;
    float rainSpeed = 0;
    // The eye opening or closing, and the movie blur's radius from left to right.
    EFadeType fadeType{};
    float fadeLeft = 0;
    float fadeRight = 0;
};

// The member name, as the camera's log lines show it.
std::string NameOf(ECameraEffect effect);

}  // namespace Zeph
