#pragma once
// A particle emitter's settings, kept so the game's changes to them can be read back. Nothing simulates
// particles from them yet, so neither backend draws any.

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {

class ParticleSystem : public Component {
public:
    bool emissionEnabled = true;
    float emissionRate = 10.0f;  // particles per second
    int32_t maxParticles = 1000;
    float startSize = 1.0f;
    float startSpeed = 5.0f;
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
};

// A trail left behind a moving object, narrowing from its start width to its end width.
class TrailRenderer : public Component {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
};

}  // namespace Engine
