// Trails on the headless clock: the places an object passed in the last `time` seconds, as a strip from the
// object back that narrows and changes colour with age; gone behind an object that stands still, begun
// afresh when the object comes back, and a bad width clamped with one log line.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/Quiet.h"

namespace {

using Engine::TrailRenderer;

class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        trail.time = 1;
        trail.startWidth = 1;
        trail.endWidth = 0;
        trail.startColor = {1, 0, 0, 1};
        trail.endColor = {0, 0, 1, 0};
    }
    // One unit to the right every frame.
    void Move(int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.GetTransform().Translate({1, 0, 0});
            engine.Step();
        }
    }
    std::vector<Engine::ParticleQuad> Quads() const {
        std::vector<Engine::ParticleQuad> quads;
        trail.AppendQuads(quads);
        return quads;
    }
    static float Width(const Engine::Vector3& a, const Engine::Vector3& b) { return (a - b).Magnitude(); }

    Engine::HeadlessEngine engine{0.25f, EngineTest::Quiet()};
    Engine::SceneObject& comet = engine.GetWorld().CreateObject("Comet");
    TrailRenderer& trail = comet.AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, AStripFromTheObjectBackNarrowingAndFadingWithAge) {
    Move(6);
    // Places younger than a second: x 6, 5, 4, 3 at ages 0, 0.25, 0.5, 0.75.
    EXPECT_EQ(trail.PointCount(), 4u);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    for (size_t i = 0; i < quads.size(); ++i) {
        const auto& c = quads[i].corners;
        const float nearX = 6 - static_cast<float>(i);
        EXPECT_FLOAT_EQ(c[0].x, nearX) << i;
        EXPECT_FLOAT_EQ(c[2].x, nearX - 1) << i;
        EXPECT_FLOAT_EQ(Width(c[0], c[1]), 1 - 0.25f * static_cast<float>(i)) << i << ": width at the near end";
        EXPECT_FLOAT_EQ(Width(c[3], c[2]), 0.75f - 0.25f * static_cast<float>(i)) << i << ": at the far end";
        EXPECT_NEAR(c[0].y + c[1].y, 0, 1e-6f) << "centred on the path";
    }
    EXPECT_EQ(quads[0].color, Engine::Color::Lerp({1, 0, 0, 1}, {0, 0, 1, 0}, 0.125f));
    EXPECT_EQ(quads[2].color, Engine::Color::Lerp({1, 0, 0, 1}, {0, 0, 1, 0}, 0.625f));
    EXPECT_FLOAT_EQ(quads[0].uv.x, 0) << "the texture starts at the object";
    EXPECT_FLOAT_EQ(quads[2].uv.x + quads[2].uv.width, 1) << "and ends at the tail";
}

TEST_F(TrailRendererTest, ItShrinksAwayBehindAStillObjectAndStartsAfreshWhenTheObjectReturns) {
    Move(4);
    engine.Step(4);  // standing still a second
    EXPECT_TRUE(Quads().empty());
    EXPECT_EQ(trail.PointCount(), 1u) << "only where it stands";

    Move(3);
    comet.SetActive(false);
    trail.GetTransform().SetLocalPosition({-20, 0, 0});
    comet.SetActive(true);
    engine.Step();
    EXPECT_TRUE(Quads().empty()) << "no streak from where it was";
}

TEST_F(TrailRendererTest, ANegativeWidthIsClampedAndLoggedOnce) {
    std::vector<std::string> warnings;
    engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Warning) warnings.push_back(e.text);
    });
    trail.startWidth = -2;
    Move(2);
    trail.startWidth = -2;
    Move(2);
    EXPECT_EQ(trail.startWidth, 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("TrailRenderer on \"Comet\": startWidth -2"), std::string::npos) << warnings[0];
}

}  // namespace
