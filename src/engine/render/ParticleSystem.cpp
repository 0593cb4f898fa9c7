/*
 * Simulates particles on the CPU: OnFrame scales the frame time and passes it to Step, which ages
 * the living particles, then walks the emission cycle and calls Emit for the births. Play, Stop
 * and Clear control the cycle and the particles separately, so a stopped system still moves what
 * is alive. Positions and velocities are kept in the simulation space, and SimulationToWorld gives
 * the matrix out of it. CheckFields has to run before Step, whose loop and casts rely on the
 * ranges it enforces.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/reflect/Record.h"
#include "engine/reflect/Types.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

namespace {

constexpr float kGravity = 9.81f;
// Bounds of the settings: wide enough for any effect, narrow enough that none stalls a frame.
constexpr float kMaxRate = 1e6f;
// Must stay above zero: Step advances by at most one duration per turn, so a looping system with a
// duration of 0 would never finish its loop.
constexpr float kMinDuration = 0.05f;
constexpr float kMaxSeconds = 3600;
constexpr float kMaxSimulationSpeed = 100;
constexpr float kMaxSpeed = 1e4f;
constexpr float kMaxSize = 1000;
constexpr float kMaxGravity = 1000;
constexpr float kMaxBox = 1e4f;
// A prewarm runs at most this many steps, of a thirtieth of a second or longer.
constexpr int kMaxPrewarmSteps = 120;
constexpr float kPrewarmStepsPerSecond = 30;

}  // namespace

const ClassInfo& ReflectEnum(ParticleShape) {
    static const auto info = EnumClass("Engine.ParticleShape", "");
    return *info;
}

const ClassInfo& ReflectEnum(ParticleSpace) {
    static const auto info = EnumClass("Engine.ParticleSpace", "");
    return *info;
}

const ClassInfo& ParticleBurst::StaticClass() {
    static const auto info = StructClass<ParticleBurst>("Engine.ParticleBurst", "")
                                 .Field<&ParticleBurst::time>("time")
                                 .Field<&ParticleBurst::count>("count")
                                 .Build();
    return *info;
}

const ClassInfo& ParticleSystem::StaticClass() {
    using P = ParticleSystem;
    static const auto info = ComponentClass<P>("ParticleSystem")
                                 .Field<&P::emissionEnabled>("emissionEnabled")
                                 .Field<&P::emissionRate>("emissionRate")
                                 .Field<&P::bursts>("bursts")
                                 .Field<&P::maxParticles>("maxParticles")
                                 .Field<&P::duration>("duration")
                                 .Field<&P::looping>("looping")
                                 .Field<&P::playOnAwake>("playOnAwake")
                                 .Field<&P::prewarm>("prewarm")
                                 .Field<&P::simulationSpeed>("simulationSpeed")
                                 .Field<&P::simulationSpace>("simulationSpace")
                                 .Field<&P::startLifetime>("startLifetime")
                                 .Field<&P::startSpeed>("startSpeed")
                                 .Field<&P::startSize>("startSize")
                                 .Field<&P::startColor>("startColor")
                                 .Field<&P::gravityModifier>("gravityModifier")
                                 .Field<&P::sizeOverLifetime>("sizeOverLifetime")
                                 .Field<&P::colorOverLifetime>("colorOverLifetime")
                                 .Field<&P::shape>("shape")
                                 .Field<&P::angle>("angle")
                                 .Field<&P::boxSize>("boxSize")
                                 .Build();
    return *info;
}

void ParticleSystem::OnCreated() {
    // Seeding from the runtime's generator gives the system its own sequence, and its later draws
    // don't disturb the shared one.
    if (Runtime* runtime = Runtime::TryGet()) random_.Seed(static_cast<uint64_t>(runtime->GetRandom().Range(0, INT32_MAX)));
}

void ParticleSystem::OnEnabled() {
    if (!playOnAwake) return;
    // Both calls matter to Play: it returns at once if still playing, and it skips the prewarm
    // while particles are alive.
    Clear();
    Stop();
    Play();
}

void ParticleSystem::OnFrame() {
    // After emission ends, the particles left over go on ageing until the last one dies.
    if (playing_ || !particles_.empty()) Simulate(Time::DeltaTime());
}

void ParticleSystem::Play() {
    if (playing_) return;
    // Comes before the prewarm, which divides by the duration and steps with the lifetime.
    CheckFields();
    playing_ = true;
    if (!prewarm || !looping || !particles_.empty()) return;
    // Only the last lifetime's births can still be alive, so that is all the prewarm runs.
    const float span = std::min(startLifetime, kMaxSeconds);
    if (!(span > 0)) return;
    // A lifetime of 2 s runs 60 steps of 1/30 s; 10 s would need 300, so it runs 120 steps of 1/12
    // s.
    const int steps = std::clamp(static_cast<int>(std::ceil(span * kPrewarmStepsPerSecond)), 1, kMaxPrewarmSteps);
    // Starts the clock so that the prewarm ends on a cycle boundary, which keeps bursts at their
    // right ages: duration 5 and lifetime 2 start at 3. When the span is a whole number of cycles
    // this gives the duration itself, which the next line wraps to 0.
    time_ = duration - std::fmod(span, duration);
    if (time_ >= duration) time_ = 0;
    for (int i = 0; i < steps; ++i) Step(span / static_cast<float>(steps));
    // The steps' rounding can leave the clock slightly off the boundary.
    time_ = 0;
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
    if (simulationSpace == ParticleSpace::World) return Matrix4x4::Identity();
    const Transform& transform = GetTransform();
    // The scale is left at one because Emit has already applied it to the birth positions.
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One());
}

void ParticleSystem::Stop() {
    playing_ = false;
    time_ = 0;
    // Drops the unborn fraction, so the next Play starts from nothing owed. Living particles stay
    // until Clear or their own end.
    owed_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Simulate(float seconds) {
    CheckFields();
    Step(seconds * simulationSpeed);
}

// Writes the corrected values back into the fields. It runs on every Simulate because the settings
// can change between frames.
void ParticleSystem::CheckFields() {
    ParticleFieldCheck& c = check_;
    emissionRate = c.Range(*this, "emissionRate", emissionRate, 0.0f, kMaxRate);
    maxParticles = c.Count(*this, "maxParticles", maxParticles, 0, kMaxParticlesCap);
    duration = c.Range(*this, "duration", duration, kMinDuration, kMaxSeconds);
    simulationSpeed = c.Range(*this, "simulationSpeed", simulationSpeed, 0.0f, kMaxSimulationSpeed);
    startLifetime = c.Range(*this, "startLifetime", startLifetime, 0.0f, kMaxSeconds);
    startSpeed = c.Range(*this, "startSpeed", startSpeed, -kMaxSpeed, kMaxSpeed);
    startSize = c.Range(*this, "startSize", startSize, 0.0f, kMaxSize);
    startColor = c.Channels(*this, "startColor", startColor);
    gravityModifier = c.Range(*this, "gravityModifier", gravityModifier, -kMaxGravity, kMaxGravity);
    angle = c.Range(*this, "angle", angle, 0.0f, 180.0f);
    boxSize = {c.Range(*this, "boxSize", boxSize.x, 0.0f, kMaxBox), c.Range(*this, "boxSize", boxSize.y, 0.0f, kMaxBox)};
    for (ParticleBurst& burst : bursts) {
        burst.time = c.Range(*this, "bursts", burst.time, 0.0f, kMaxSeconds);
        burst.count = c.Count(*this, "bursts", burst.count, 0, kMaxParticlesCap);
    }
    CheckKeys(c, *this, sizeOverLifetime);
    CheckKeys(c, *this, colorOverLifetime);
}

void ParticleSystem::Step(float dt) {
    // Written this way round so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    const Vector3 down{0, -kGravity * gravityModifier, 0};
    // Local particles turn with the object, so world down is brought into its frame, again on each
    // step because the object may have rotated.
    gravity_ = simulationSpace == ParticleSpace::World ? down : GetTransform().InverseTransformDirection(down);
    // Ageing comes before the births: Emit already moves each newborn to the end of the step, and
    // ageing it here too would count that time twice.
    Age(dt);
    // The step may cross the cycle's end, once or many times; each part gives its own births.
    float left = dt;
    // With duration 5, the clock at 4.9 and a step of 0.3, the parts are 0.1 and then 0.2 in the
    // next cycle.
    while (left > 0 && playing_) {
        const float part = std::min(left, duration - time_);
        left -= part;
        // The burst window includes its start and not its end, so a burst on the border of two
        // parts fires once. One timed at or after the duration doesn't fire. `left` is already the
        // time remaining after this part, which makes the second argument the burst's age at the
        // end of the step.
        if (emissionEnabled) {
            // A burst is born all at once at its time.
            for (const ParticleBurst& burst : bursts)
                if (burst.time >= time_ && burst.time < time_ + part)
                    Emit(burst.count, left + time_ + part - burst.time, 0);
            // Carries the fraction between steps: a rate of 10 over 1/60 s adds about 0.17, so a
            // particle is born roughly every sixth step.
            owed_ += static_cast<double>(emissionRate) * part;
            const double whole = std::floor(owed_);
            owed_ -= whole;
            // Capped before the cast, since a rate of 1e6 over 3600 s gives 3.6e9, too large for
            // int32_t. The excess is dropped, not owed.
            Emit(static_cast<int32_t>(std::min(whole, static_cast<double>(kMaxParticlesCap))), left, part);
        }
        time_ += part;
        if (time_ >= duration) {
            time_ = 0;
            // Also ends the loop, so the rest of the step gives no births.
            if (!looping) playing_ = false;
        }
    }
}

void ParticleSystem::Age(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position; Emit follows the same order for newborns.
        p.velocity += gravity_ * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// `after` is the time from the end of the births' part to the end of the step, and `span` the
// length they spread over, 0 for a burst. Four births over 0.4 s with nothing after get ages 0.3,
// 0.2, 0.1 and 0.
void ParticleSystem::Emit(int32_t count, float after, float span) {
    // Negative when maxParticles was lowered below the number alive, such as 100 with 120 living;
    // the loop then doesn't run.
    const auto room = static_cast<int64_t>(maxParticles) - static_cast<int64_t>(particles_.size());
    count = static_cast<int32_t>(std::min<int64_t>(count, room));
    const Transform& transform = GetTransform();
    const bool world = simulationSpace == ParticleSpace::World;
    for (int32_t i = 0; i < count; ++i) {
        // Births spread evenly over the part of the step they fall in: each has flown for what is left of it.
        const float head = after + span * static_cast<float>(count - 1 - i) / static_cast<float>(count);
        // This one would already have died within the step. A lifetime of 0 therefore gives no
        // particles at all.
        if (head >= startLifetime) continue;
        Vector3 at;
        float turn = 0;  // degrees from up, counter-clockwise
        switch (shape) {
            case ParticleShape::Point: turn = random_.Range(0.0f, 360.0f); break;
            case ParticleShape::Box:
                // boxSize is the full width and height, hence the half; the direction is then
                // picked as for a cone.
                at = {random_.Range(-boxSize.x, boxSize.x) * 0.5f, random_.Range(-boxSize.y, boxSize.y) * 0.5f, 0};
                [[fallthrough]];
            case ParticleShape::Cone: turn = random_.Range(-angle, angle); break;
        }
        const float radians = turn * Mathf::kDeg2Rad;
        // A turn of 0 points up (0, 1), and 90 points left (-1, 0).
        Vector3 direction{-std::sin(radians), std::cos(radians), 0};
        // World particles are placed through the transform once, at birth, so later moves of the
        // object leave them behind. Local ones take just its scale here.
        if (world) {
            at = transform.TransformPoint(at);
            direction = transform.TransformDirection(direction);
        } else {
            at = Vector3::Scale(at, transform.LossyScale());
        }
        Particle p{at, direction * startSpeed, startColor, startSize, 0, startLifetime};
        // Catches up the flight since birth in one move, using the gravity_ that Step set earlier.
        p.age = head;
        p.velocity += gravity_ * head;
        p.position += p.velocity * head;
        particles_.push_back(p);
    }
}

}  // namespace Engine
