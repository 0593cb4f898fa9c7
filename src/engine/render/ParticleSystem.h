#pragma once
// A particle emitter: particles are born at a rate (and in bursts) inside a shape on the object, fly at
// their start speed under gravity, and change size and colour over their lives. It advances on the scaled
// game clock, the same headless and in the window; its ParticleSystemRenderer draws it. Random numbers
// come from a generator seeded by the engine's, so a headless run repeats exactly.

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/render/ParticleCurves.h"
#include "engine/render/ParticleFieldCheck.h"
#include "engine/scene/Component.h"

namespace Engine {

// Where particles are born, in the object's own space (x right, y up).
enum class ParticleShape : int32_t {
    Point = 0,  // at the centre, flying in any direction of the x-y plane
    Box = 1,    // anywhere in boxSize around the centre, flying up within `angle` either side
    Cone = 2,   // at the centre, flying up within `angle` either side
};
const ClassInfo& ReflectEnum(ParticleShape);

// World: particles stay where they were born when the object moves. Local: they move and turn with it.
// Either way the object's scale stretches the shape only: sizes and speeds are world units, which a
// resized effect scales itself.
enum class ParticleSpace : int32_t { Local = 0, World = 1 };
const ClassInfo& ReflectEnum(ParticleSpace);

struct ParticleBurst {
    // Template fields: time, count.
    static const ClassInfo& StaticClass();
    float time = 0;     // seconds into each cycle
    int32_t count = 0;  // particles born at once
};

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    Color color;       // at birth
    float size = 0;    // at birth
    float age = 0;
    float lifetime = 0;
};

class ParticleSystem final : public Component {
public:
    // More live particles than this no setting asks for.
    static constexpr int32_t kMaxParticlesCap = 100000;

    // Template fields: every setting below.
    static const ClassInfo& StaticClass();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

    // Starts emitting from the cycle's start; a prewarmed system starts as if a cycle had already run.
    // Playing goes on from where it is.
    void Play();
    // No more births; the live particles live out their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    bool IsPlaying() const { return playing_; }
    // Advances by `seconds` of game time, times simulationSpeed.
    void Simulate(float seconds);

    const std::vector<Particle>& Particles() const { return particles_; }
    size_t ParticleCount() const { return particles_.size(); }
    // Seconds into the current cycle.
    float Time() const { return time_; }
    // Particles' positions and velocities to the world: the object's place and turn in local space.
    Matrix4x4 SimulationToWorld() const;
    float SizeOf(const Particle& p) const { return p.size * SizeAt(sizeOverLifetime, p.age / p.lifetime); }
    Color ColorOf(const Particle& p) const { return p.color * ColorAt(colorOverLifetime, p.age / p.lifetime); }

    // Emission.
    bool emissionEnabled = true;
    float emissionRate = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    int32_t maxParticles = 1000;
    // Playing.
    float duration = 5.0f;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    bool prewarm = false;  // looping only
    float simulationSpeed = 1.0f;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    // Each particle at birth.
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;     // world units per second
    float startSize = 1.0f;      // world units
    Color startColor = Color::White();
    float gravityModifier = 0.0f;  // times 9.81 units per second², downwards in the world
    // Over each particle's life.
    std::vector<ParticleSizeKey> sizeOverLifetime;
    std::vector<ParticleColorKey> colorOverLifetime;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.0f;  // degrees either side of up
    Vector2 boxSize{1, 1};

private:
    void CheckFields();
    void Step(float dt);
    void Age(float dt);
    // `count` births spread over `span` seconds of the step, which has `after` seconds left after them.
    void Emit(int32_t count, float after, float span);

    ParticleFieldCheck check_{"ParticleSystem"};
    Random random_;
    std::vector<Particle> particles_;
    Vector3 gravity_;  // this step's, in the simulation space
    float time_ = 0;
    double owed_ = 0;  // births the rate has earned but not yet made
    bool playing_ = false;
};

}  // namespace Engine
