#pragma once
// How a particle changes over its life: a few keys at times from 0 (born) to 1 (dying), joined by straight
// lines, held flat before the first key and after the last. No keys leaves the start value unchanged.

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/ClassInfo.h"

namespace Engine {

class Component;
class ParticleFieldCheck;

struct ParticleSizeKey {
    // Template fields: time, size.
    static const ClassInfo& StaticClass();
    float time = 0;
    float size = 1;  // times the start size
};

struct ParticleColorKey {
    // Template fields: time, color.
    static const ClassInfo& StaticClass();
    float time = 0;
    Color color = Color::White();  // times the start colour
};

// The most a size key may grow a particle.
inline constexpr float kMaxSizeFactor = 1000;

// At `t` in [0, 1]; keys in time order.
float SizeAt(const std::vector<ParticleSizeKey>& keys, float t);
Color ColorAt(const std::vector<ParticleColorKey>& keys, float t);

// Keys' times inside [0, 1], sizes not negative, colours' channels inside [0, 1].
void CheckKeys(ParticleFieldCheck& check, const Component& owner, std::vector<ParticleSizeKey>& keys);
void CheckKeys(ParticleFieldCheck& check, const Component& owner, std::vector<ParticleColorKey>& keys);

}  // namespace Engine
