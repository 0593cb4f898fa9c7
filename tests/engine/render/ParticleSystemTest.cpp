// Particle systems advanced on the headless clock: births at a rate and in bursts up to the cap, lives that
// end, gravity in either space, shapes, simulation speed and time scale, prewarm, repeatable randomness,
// template fields, and settings out of range clamped with one log line each.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/Quiet.h"

namespace {

using Engine::ParticleSystem;
using Settings = std::function<void(ParticleSystem&)>;

// A quarter is exact in binary, so ages and cycle times add up without rounding: four frames are
// exactly one second, and a particle living one second ends on a known frame.
constexpr float kFrame = 0.25f;

// An emitter whose settings are made before it first plays, as a template's are.
ParticleSystem& Emitter(Engine::HeadlessEngine& engine, const Settings& setup, const std::string& name = "Emitter") {
    // The object is switched off before the component is added, so nothing starts until the
    // settings are in. Playing on awake and prewarming both read the settings at activation, and
    // would otherwise see the defaults.
    Engine::SceneObject& o = engine.GetWorld().CreateObject(name);
    o.SetActive(false);
    auto& system = o.AddComponent<ParticleSystem>();
    // Longer than any run in these tests, so particles die only where a test shortens their life.
    // It is set before the setup runs, which may therefore replace it.
    system.startLifetime = 10;
    setup(system);
    o.SetActive(true);
    return system;
}

TEST(ParticleSystemTest, BirthsFollowTheRateAndBurstsUpToTheCapAndLivesEnd) {
    // The system is stepped once for each entry in `counts`, so the list gives both the expected
    // numbers of live particles and the length of the run.
    struct Case {
        const char* what;
        Settings setup;
        int stopAfter;  // frames; 0 never
        std::vector<size_t> counts;
    };
    const std::vector<Case> cases = {
        {"8 a second living 1 s: two a frame, then as many die as are born",
         [](ParticleSystem& s) {
             // 8 a second over a quarter second is two births a frame. A life of one second is
             // four frames, so from the fifth frame on two die for every two born and the count
             // rests at 8.
             s.emissionRate = 8;
             s.startLifetime = 1;
         },
         0,
         {2, 4, 6, 8, 8, 8}},
        {"stopped: no more births, the live ones die as they come of age",
         [](ParticleSystem& s) {
             // Four frames run before the stop, leaving 8 alive in four pairs. Each later frame
             // ends the oldest pair: 6, 4, 2, 0.
             s.emissionRate = 8;
             s.startLifetime = 1;
         },
         4,
         {2, 4, 6, 8, 6, 4, 2, 0}},
        {"a cycle that does not loop ends its births",
         [](ParticleSystem& s) {
             // The half-second cycle covers two frames, so four particles are born in all. The
             // first pair reaches its full second on the fifth frame and the second pair on the
             // sixth.
             s.emissionRate = 8;
             s.startLifetime = 1;
             s.duration = 0.5f;
             s.looping = false;
         },
         0,
         {2, 4, 4, 4, 2, 0}},
        {"a burst each cycle, held to the cap, dying together",
         [](ParticleSystem& s) {
             // The fifth frame opens the second cycle with 15 still alive, so only 5 of its 15 fit
             // under the cap of 20. The first 15 die at 1.5 seconds, leaving 5: births refused by
             // the cap are dropped, not made up later. The ninth frame adds 15 again, and the
             // tenth ends the 5 born at one second, leaving 15.
             s.emissionRate = 0;
             s.bursts = {{0, 15}};
             s.maxParticles = 20;
             s.duration = 1;
             s.startLifetime = 1.5f;
         },
         0,
         {15, 15, 15, 15, 20, 5, 5, 5, 20, 15}},
        {"emission switched off", [](ParticleSystem& s) { s.emissionEnabled = false; }, 0, {0, 0}},
        {"not played on awake", [](ParticleSystem& s) { s.playOnAwake = false; }, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
        ParticleSystem& system = Emitter(engine, c.setup);
        std::vector<size_t> counts;
        for (size_t i = 0; i < c.counts.size(); ++i) {
            // The stop comes before the step, so exactly `stopAfter` frames have run with births.
            if (c.stopAfter != 0 && static_cast<int>(i) == c.stopAfter) system.Stop();
            engine.Step();
            counts.push_back(system.ParticleCount());
        }
        EXPECT_EQ(counts, c.counts) << c.what;
    }
}

TEST(ParticleSystemTest, SimulationSpeedAndTimeScaleBothScaleTheClock) {
    // Two frames are half a second, which at 8 a second gives 4 births when both factors are 1.
    // The factors multiply, so 2 gives 8, a half gives 2, and a 0 in either place gives none.
    struct Case {
        float simulationSpeed, timeScale;
        size_t afterTwoFrames;
    };
    for (const Case c : {Case{1, 1, 4}, Case{2, 1, 8}, Case{1, 0.5f, 2}, Case{1, 0, 0}, Case{0, 1, 0}}) {
        Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
        // The time scale is set by a static call and not on this engine, so each case states its
        // own, even when it is 1.
        Engine::Time::SetTimeScale(c.timeScale);
        ParticleSystem& system = Emitter(engine, [&](ParticleSystem& s) {
            s.emissionRate = 8;
            s.simulationSpeed = c.simulationSpeed;
        });
        engine.Step(2);
        EXPECT_EQ(system.ParticleCount(), c.afterTwoFrames)
            << "simulation speed " << c.simulationSpeed << ", time scale " << c.timeScale;
    }
}

TEST(ParticleSystemTest, GravityPullsDownInTheWorldWhicheverWayTheObjectTurns) {
    for (const auto space : {Engine::ParticleSpace::World, Engine::ParticleSpace::Local}) {
        Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
        ParticleSystem& system = Emitter(engine, [&](ParticleSystem& s) {
            s.emissionRate = 0;
            // A single particle with no speed of its own, so whatever movement it shows comes from
            // gravity.
            s.bursts = {{0, 1}};
            s.startSpeed = 0;
            s.gravityModifier = 1;
            s.simulationSpace = space;
            s.GetTransform().SetLocalPosition({3, 5, 0});
            // In local space the particle's own axes are turned with the object. Gravity has to be
            // turned back into them, or the particle would rise in the world instead of falling.
            s.GetTransform().SetLocalEulerAngles({0, 0, 180});  // upside down
        });
        // The particle is born at the start of the first frame and ages through all of it, so four
        // frames make it one second old.
        engine.Step(4);
        ASSERT_EQ(system.ParticleCount(), 1u);
        std::vector<Engine::ParticleQuad> quads;
        // The quads are in world coordinates for either simulation space, which lets both cases
        // share the same expected numbers. The particles' own positions would differ between the
        // two.
        system.GetSceneObject().AddComponent<Engine::ParticleSystemRenderer>().AppendQuads(quads);
        ASSERT_EQ(quads.size(), 1u);
        // Corners 0 and 2 lie across the diagonal from each other, so their midpoint is the centre
        // of the particle.
        const Engine::Vector3 centre = (quads[0].corners[0] + quads[0].corners[2]) * 0.5f;
        const float age = system.Particles()[0].age;
        EXPECT_FLOAT_EQ(age, 1);
        // Stepped a quarter second at a time, it falls a little further than the exact parabola.
        EXPECT_NEAR(centre.y, 5 - 0.5f * 9.81f * age * age, 9.81f * kFrame * age) << static_cast<int>(space);
        // The exact fall ends at 5 - 4.905 = 0.095. The check above allows about 2.45 to either
        // side, and this one removes the upper side, so only a fall at least as long as the exact
        // one passes.
        EXPECT_LT(centre.y, 5 - 0.5f * 9.81f * age * age + 1e-3f) << static_cast<int>(space);
        EXPECT_NEAR(centre.x, 3, 1e-4f) << static_cast<int>(space);
    }
}

// The object's scale changes neither: sizes and speeds are world units.
TEST(ParticleSystemTest, WorldSpaceParticlesStayBehindWhenTheObjectMovesLocalOnesGoAlong) {
    for (const auto space : {Engine::ParticleSpace::World, Engine::ParticleSpace::Local}) {
        Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
        ParticleSystem& system = Emitter(engine, [&](ParticleSystem& s) {
            s.emissionRate = 0;
            s.bursts = {{0, 1}};
            // No spread, so the particle flies straight up from the emitter and its position can
            // be worked out exactly.
            s.angle = 0;
            s.startSpeed = 1;
            s.startSize = 0.5f;
            s.simulationSpace = space;
            // The scale is large enough that a size or speed multiplied by it would miss the
            // expected corners by far.
            s.GetTransform().SetLocalScale({3, 3, 3});
        });
        auto& renderer = system.GetSceneObject().AddComponent<Engine::ParticleSystemRenderer>();
        engine.Step();
        // The object moves after the step, and the quads are read without another one. A world
        // particle is still drawn where it was born, and a local one is drawn at the object's new
        // place.
        system.GetTransform().SetLocalPosition({10, 0, 0});
        std::vector<Engine::ParticleQuad> quads;
        renderer.AppendQuads(quads);
        ASSERT_EQ(quads.size(), 1u);
        const float wantX = space == Engine::ParticleSpace::World ? 0 : 10;
        // The start size of 0.5 puts the corners a quarter unit to each side of the centre.
        EXPECT_NEAR(quads[0].corners[0].x, wantX - 0.25f, 1e-4f) << static_cast<int>(space);
        EXPECT_NEAR(quads[0].corners[2].x, wantX + 0.25f, 1e-4f) << "the start size across";
        EXPECT_NEAR(quads[0].corners[2].y - quads[0].corners[0].y, 0.5f, 1e-4f) << "and up";
        // The centre has climbed 0.25 and the lower edge is half a size below it, so it lies at 0.
        // Multiplied by the object's scale, the climb would be 0.75.
        EXPECT_NEAR(quads[0].corners[0].y, 0.25f * 1 - 0.25f, 1e-4f) << "a quarter second at a unit a second";
    }
}

TEST(ParticleSystemTest, AStretchedParticleLiesAlongItsFlight) {
    // Upright, a quarter turn and a slanted direction, so a quad stretched along a fixed axis
    // can't pass all three.
    for (const float turn : {0.0f, -90.0f, 135.0f}) {
        Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
        ParticleSystem& system = Emitter(engine, [&](ParticleSystem& s) {
            s.emissionRate = 0;
            s.bursts = {{0, 1}};
            s.angle = 0;
            s.startSpeed = 2;
            s.startSize = 0.5f;
            s.simulationSpace = Engine::ParticleSpace::World;
            s.GetTransform().SetLocalEulerAngles({0, 0, turn});
        });
        auto& renderer = system.GetSceneObject().AddComponent<Engine::ParticleSystemRenderer>();
        renderer.renderMode = Engine::ParticleRenderMode::Stretch;
        // The length is 0.5 * 4 = 2, while the width stays at 0.5: the scale applies only along
        // the flight.
        renderer.lengthScale = 4;
        engine.Step();
        std::vector<Engine::ParticleQuad> quads;
        renderer.AppendQuads(quads);
        ASSERT_EQ(quads.size(), 1u);
        const auto& c = quads[0].corners;
        const Engine::Vector3 flight = system.Particles()[0].velocity.Normalized();
        // Corner 0 to corner 1 runs along the flight and corner 0 to corner 3 runs across it, so
        // the order of the corners matters here, not only their places.
        const Engine::Vector3 length = c[1] - c[0], width = c[3] - c[0];
        EXPECT_NEAR(length.Magnitude(), 2, 1e-4f) << turn << ": the size times the length scale";
        // A dot product of 1 means the same direction. A quad lying along the right line but tail
        // first would give -1.
        EXPECT_NEAR(Engine::Vector3::Dot(length.Normalized(), flight), 1, 1e-4f) << turn << ": its top ahead";
        EXPECT_NEAR(width.Magnitude(), 0.5f, 1e-4f) << turn << ": the size across";
    }
}

TEST(ParticleSystemTest, ShapesBearParticlesWhereAndHeadingWhereTheySay) {
    // The limits a shape sets: how far the heading may turn from straight up, and how far from the
    // emitter's centre a particle may be born.
    struct Case {
        Engine::ParticleShape shape;
        float maxTurn;  // degrees from up
        float halfWidth, halfHeight;
    };
    // Every case gets the same angle and box size, so the table also shows which settings a shape
    // uses. The cone ignores the box and bears at the centre, the box halves 8 by 2 to 4 and 1,
    // and the point ignores the angle of 30 and sends particles in all directions.
    for (const Case c : {Case{Engine::ParticleShape::Cone, 30, 0, 0}, Case{Engine::ParticleShape::Box, 30, 4, 1},
                         Case{Engine::ParticleShape::Point, 180, 0, 0}}) {
        Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
        ParticleSystem& system = Emitter(engine, [&](ParticleSystem& s) {
            s.emissionRate = 0;
            // So many births that the random values come within a tenth of their limits, which the
            // lower bounds below rely on.
            s.bursts = {{0, 400}};
            s.shape = c.shape;
            s.angle = 30;
            s.boxSize = {8, 2};
            // At speed 1 the velocity has unit length, so its y component is the cosine of the
            // angle from straight up.
            s.startSpeed = 1;
        });
        engine.Step();
        ASSERT_EQ(system.ParticleCount(), 400u);
        float widest = 0, highest = 0, mostTurned = 0;
        for (const Engine::Particle& p : system.Particles()) {
            // Going back along the velocity for the particle's whole age gives its birthplace, as
            // long as the velocity has not changed since.
            const Engine::Vector3 born = p.position - p.velocity * p.age;
            widest = std::max(widest, std::abs(born.x));
            highest = std::max(highest, std::abs(born.y));
            // Rounding can push the cosine slightly past 1, where acos gives NaN, so it is clamped
            // first.
            mostTurned = std::max(mostTurned, std::acos(std::clamp(p.velocity.y, -1.0f, 1.0f)) * Engine::Mathf::kRad2Deg);
        }
        const int shape = static_cast<int>(c.shape);
        // For the cone and the point the half sizes are 0, so these two checks mean that every
        // particle is born at the centre.
        EXPECT_LE(widest, c.halfWidth + 1e-4f) << shape;
        EXPECT_LE(highest, c.halfHeight + 1e-4f) << shape;
        EXPECT_GE(widest, c.halfWidth * 0.9f) << shape << ": the whole box is used";
        EXPECT_LE(mostTurned, c.maxTurn + 1e-2f) << shape;
        EXPECT_GE(mostTurned, c.maxTurn * 0.9f) << shape << ": the whole spread is used";
    }
}

TEST(ParticleSystemTest, APrewarmedLoopStartsFullAndSpreadOverTheirLives) {
    Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
    ParticleSystem& rain = Emitter(engine, [](ParticleSystem& s) {
        // Full is 10 * 2 = 20 particles. The life is twice the cycle, so warming up for a single
        // cycle would give only about 10.
        s.emissionRate = 10;
        s.startLifetime = 2;
        s.duration = 1;
        s.prewarm = true;
    });
    // No step has run yet, so these particles come from the activation inside Emitter. One fewer
    // than 20 is accepted, because the oldest may have just reached its end.
    ASSERT_GE(rain.ParticleCount(), 19u) << "rate times lifetime before the first frame";
    EXPECT_LE(rain.ParticleCount(), 20u);
    // Each starts at the far end of the range, so the first particle replaces both.
    float youngest = 2, oldest = 0;
    for (const Engine::Particle& p : rain.Particles()) {
        youngest = std::min(youngest, p.age);
        oldest = std::max(oldest, p.age);
    }
    // Births are a tenth of a second apart, so an even spread has one particle younger than 0.1
    // and one older than 1.8. Particles all made at once would share one age and fail one of the
    // two checks.
    EXPECT_LT(youngest, 0.1f);
    EXPECT_GT(oldest, 1.8f);
    EXPECT_FLOAT_EQ(rain.Time(), 0) << "playing from the cycle's start";
    // Four frames pass through one whole cycle, so the count is checked after the loop has come
    // round.
    engine.Step(4);
    EXPECT_GE(rain.ParticleCount(), 19u) << "and it stays full";
    EXPECT_LE(rain.ParticleCount(), 20u);
}

TEST(ParticleSystemTest, TheSameSeedGivesTheSameParticlesRunAfterRun) {
    // Each run builds and destroys its own engine. The positions are copied out because the
    // particles go with it.
    auto run = [] {
        Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
        ParticleSystem& system = Emitter(engine, [](ParticleSystem& s) {
            s.shape = Engine::ParticleShape::Box;
            s.boxSize = {20, 1};
            s.emissionRate = 40;
            s.gravityModifier = 0.3f;
        });
        // 40 a second over 2.5 seconds is 100 births, and with the default life of 10 seconds from
        // Emitter none has died.
        engine.Step(10);
        std::vector<Engine::Vector3> at;
        for (const Engine::Particle& p : system.Particles()) at.push_back(p.position);
        return at;
    };
    const auto first = run(), second = run();
    ASSERT_EQ(first.size(), 100u);
    for (size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, without a tolerance: the same seed has to repeat the same arithmetic,
        // not merely come close.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
    }
    // Without this, a generator that gave the same value for every birth would pass as repeatable.
    EXPECT_NE(first[0].x, first[1].x) << "and the births are spread";
}

TEST(ParticleSystemTest, SizeAndColourFollowTheirKeysOverLife) {
    // The first size key lies at 0.2, not 0, to cover the stretch before any key, where the first
    // value holds.
    const std::vector<Engine::ParticleSizeKey> shrink{{0.2f, 1}, {1, 0}};
    const std::vector<Engine::ParticleColorKey> fade{{0, {1, 1, 1, 1}}, {0.5f, {1, 0, 0, 1}}, {1, {1, 0, 0, 0}}};
    struct Case {
        float t, size;
        Engine::Color color;
    };
    // At 0.2 the colour is 0.2 / 0.5 = 0.4 of the way from white to red, so green and blue are
    // 0.6. At 0.6 the size is (0.6 - 0.2) / 0.8 = half way, giving 0.5, and alpha has lost a
    // fifth. Past the last key, at 2, the last values hold.
    for (const Case c : {Case{0, 1, {1, 1, 1, 1}}, Case{0.2f, 1, {1, 0.6f, 0.6f, 1}}, Case{0.6f, 0.5f, {1, 0, 0, 0.8f}},
                         Case{1, 0, {1, 0, 0, 0}}, Case{2, 0, {1, 0, 0, 0}}}) {
        EXPECT_FLOAT_EQ(Engine::SizeAt(shrink, c.t), c.size) << c.t;
        EXPECT_EQ(Engine::ColorAt(fade, c.t), c.color) << c.t;
    }
    EXPECT_EQ(Engine::SizeAt({}, 0.5f), 1) << "no keys: the start size";
    EXPECT_EQ(Engine::ColorAt({}, 0.5f), Engine::Color::White());

    Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
    ParticleSystem& system = Emitter(engine, [&](ParticleSystem& s) {
        s.emissionRate = 0;
        s.bursts = {{0, 1}};
        s.startLifetime = 1;
        s.startSize = 2;
        s.startColor = {0.5f, 1, 1, 1};
        s.sizeOverLifetime = shrink;
        s.colorOverLifetime = fade;
    });
    engine.Step(3);  // 0.75 of its life
    ASSERT_EQ(system.ParticleCount(), 1u);
    // At 0.75 the size key gives 1 - 0.55 / 0.8 = 0.3125, which multiplies the start size of 2.
    EXPECT_FLOAT_EQ(system.SizeOf(system.Particles()[0]), 2 * 0.3125f);
    // The key colour is red at half alpha. It multiplies the start colour channel by channel, so
    // red becomes 0.5 * 1, and green and blue are 1 * 0.
    EXPECT_EQ(system.ColorOf(system.Particles()[0]), Engine::Color(0.5f, 0, 0, 0.5f));
}

TEST(ParticleSystemTest, ATemplateCarriesTheSettings) {
    Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
    using nlohmann::json;
    // Enumerations are written as numbers, so their order is part of the template format: a shape
    // of 1 has to read as Box and a simulation space of 1 as World. Reordering them would change
    // what existing templates mean.
    const json system{{"emissionRate", 120},
                      {"maxParticles", 600},
                      {"bursts", json::array({{{"time", 0.5}, {"count", 7}}})},
                      {"startLifetime", 1.5},
                      {"startSpeed", -9},
                      {"startColor", {{"r", 0.6}, {"g", 0.7}, {"b", 1}, {"a", 0.5}}},
                      {"gravityModifier", 0.2},
                      {"sizeOverLifetime", json::array({{{"time", 1}, {"size", 0.5}}})},
                      {"shape", 1},
                      {"boxSize", {{"x", 20}, {"y", 0.5}}},
                      {"simulationSpace", 1},
                      {"prewarm", true}};
    const json renderer{{"sortingLayerName", "Map"}, {"sortingOrder", 40}, {"renderMode", 1}, {"lengthScale", 6}};
    // Components are named by class, and their fields are applied by name.
    auto* rain = engine.GetRuntime().GetTemplates().Instantiate(
        json{{"name", "Rain"},
             {"components", json::array({{{"class", "ParticleSystem"}, {"fields", system}},
                                         {{"class", "ParticleSystemRenderer"}, {"fields", renderer}}})}},
        nullptr, "rain");
    ASSERT_NE(rain, nullptr);
    const auto* s = rain->GetComponent<ParticleSystem>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->emissionRate, 120);
    EXPECT_EQ(s->maxParticles, 600);
    ASSERT_EQ(s->bursts.size(), 1u);
    EXPECT_EQ(s->bursts[0].count, 7);
    EXPECT_EQ(s->startSpeed, -9);
    EXPECT_EQ(s->startColor, Engine::Color(0.6f, 0.7f, 1, 0.5f));
    ASSERT_EQ(s->sizeOverLifetime.size(), 1u);
    EXPECT_EQ(s->sizeOverLifetime[0].size, 0.5f);
    EXPECT_EQ(s->shape, Engine::ParticleShape::Box);
    EXPECT_EQ(s->boxSize, Engine::Vector2(20, 0.5f));
    EXPECT_EQ(s->simulationSpace, Engine::ParticleSpace::World);
    // No frame has run, so the fields must have been applied before the system started. The rate
    // alone gives 120 * 1.5 = 180 particles, well under the cap of 600.
    EXPECT_GT(s->ParticleCount(), 100u) << "prewarmed as it was made";
    const auto* r = rain->GetComponent<Engine::ParticleSystemRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sortingLayerName, "Map");
    EXPECT_EQ(r->sortingOrder, 40);
    // The render mode is a number in the template too, and 1 has to read as Stretch.
    EXPECT_EQ(r->renderMode, Engine::ParticleRenderMode::Stretch);
    EXPECT_EQ(r->lengthScale, 6);
}

TEST(ParticleSystemTest, SettingsOutOfRangeAreClampedAndLoggedOncePerComponentAndField) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // `spoil` serves twice, as the setup of a new emitter and as a change to a running one. `read`
    // turns the setting into a float, so counts and values inside lists fit the same comparison.
    struct Case {
        const char* field;
        Settings spoil;
        std::function<float(const ParticleSystem&)> read;
        float clamped;
    };
    // Infinity goes to the upper limit of 100, while NaN goes to 0. A duration of 0 is raised to
    // 0.05, so a cycle keeps some length. Bad values inside a list are reported under the name of
    // the list, such as "bursts", not that of the inner field.
    const std::vector<Case> cases = {
        {"emissionRate", [](ParticleSystem& s) { s.emissionRate = -5; }, [](auto& s) { return s.emissionRate; }, 0},
        {"startLifetime", [&](ParticleSystem& s) { s.startLifetime = nan; }, [](auto& s) { return s.startLifetime; }, 0},
        {"startSize", [](ParticleSystem& s) { s.startSize = -1; }, [](auto& s) { return s.startSize; }, 0},
        {"maxParticles", [](ParticleSystem& s) { s.maxParticles = 5000000; },
         [](auto& s) { return static_cast<float>(s.maxParticles); }, 100000},
        {"simulationSpeed", [&](ParticleSystem& s) { s.simulationSpeed = inf; },
         [](auto& s) { return s.simulationSpeed; }, 100},
        {"startColor", [&](ParticleSystem& s) { s.startColor.g = nan; }, [](auto& s) { return s.startColor.g; }, 0},
        {"duration", [](ParticleSystem& s) { s.duration = 0; }, [](auto& s) { return s.duration; }, 0.05f},
        {"bursts", [](ParticleSystem& s) { s.bursts = {{0, -3}}; },
         [](auto& s) { return static_cast<float>(s.bursts[0].count); }, 0},
        {"sizeOverLifetime", [&](ParticleSystem& s) { s.sizeOverLifetime = {{nan, 1}}; },
         [](auto& s) { return s.sizeOverLifetime[0].time; }, 0},
    };
    for (const Case& c : cases) {
        Engine::HeadlessEngine engine{kFrame, EngineTest::Quiet()};
        std::vector<std::string> warnings;
        // Warnings are not filtered by field, so the total of two below also rules out complaints
        // about settings the case did not touch.
        engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Warning) warnings.push_back(e.text);
        });
        ParticleSystem& first = Emitter(engine, c.spoil, "Spoilt");
        engine.Step(2);
        // Spoiling it while it runs shows that the settings are checked on later frames too, and
        // not only when the system starts.
        c.spoil(first);  // spoilt again: already said
        engine.Step(2);
        EXPECT_FLOAT_EQ(c.read(first), c.clamped) << c.field;
        // The first emitter is still running with its setting corrected, so the second warning can
        // come only from this component.
        ParticleSystem& second = Emitter(engine, c.spoil, "Other");
        engine.Step();
        EXPECT_FLOAT_EQ(c.read(second), c.clamped) << c.field;
        ASSERT_EQ(warnings.size(), 2u) << c.field << ": once for each component";
        EXPECT_NE(warnings[0].find(c.field), std::string::npos) << warnings[0];
        // The object's name is looked for together with its quotes, so the log tells which emitter
        // to mend.
        EXPECT_NE(warnings[0].find("\"Spoilt\""), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[1].find("\"Other\""), std::string::npos) << warnings[1];
    }
}

}  // namespace
