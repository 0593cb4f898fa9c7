#pragma once
// A particle emitter's settings. The windowed backend simulates and draws the particles; headless only
// the settings are kept, so the game's changes to them can be read back.

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {

class ParticleSystem : public Component {
public:
    bool emissionEnabled = true;
    float emissionRate = 10.0f;  // particles per second
    int32_t maxParticles = 1000;
    float startSize = 1.0f;
    float simulationSpeed = 1.0f;
};

}  // namespace Engine
