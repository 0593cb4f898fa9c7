// The game's 2D casts (rays, sectors, ovals), the tag filter on hits and the debug circle.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/util/ZephGraphic.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/scene/SceneObject.h"
#include "support/Quiet.h"

namespace CoreTest {
namespace {

using Engine::Vector3;
using Zeph::ZephGraphic;
// Handed to the casts as the layer mask wherever a test does not mean to narrow the layers.
constexpr int32_t kAll = Engine::Layers::kDefaultRaycastLayers;

// The casts take no world argument, so the engine held here is the one they search. The tests
// place their circles, call Step() and only then cast.
struct ZephGraphicCastsTest : ::testing::Test {
    Engine::HeadlessEngine engine{Engine::FrameClock::kDefaultFixedStep, EngineTest::Quiet()};

    Engine::CircleCollider2D& Circle(const std::string& name, Vector3 position, float radius) {
        Engine::SceneObject& o = engine.GetWorld().CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto& circle = o.AddComponent<Engine::CircleCollider2D>();
        circle.SetRadius(radius);
        return circle;
    }
    // A small target on the unit circle's direction of `degrees`, five units out.
    Engine::CircleCollider2D& At(float degrees) {
        // The cosine and sine need radians. At five units out a circle of radius 0.2 covers about
        // 2.3 degrees to each side of its direction (asin of 0.2 / 5), so a ray 5 degrees off
        // passes it by.
        const float r = degrees * Engine::Mathf::kDeg2Rad;
        return Circle("at " + std::to_string(int(degrees)), Vector3(std::cos(r), std::sin(r), 0) * 5, 0.2f);
    }
    // Keeps the order and the repeats of the hits, so the callers can check which ray came first
    // and how often one collider was met. Each hit must carry a collider, since it is dereferenced
    // unchecked.
    static std::vector<std::string> Names(const std::vector<Engine::RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.collider->GetSceneObject().Name());
        return names;
    }
};

TEST_F(ZephGraphicCastsTest, RaysGoAlongTheirDirectionOrAngleAndStopAtTheirLength) {
    At(0);
    At(90);
    engine.Step();
    // The direction has length 2 on purpose: it gives only the heading, while the reach is the
    // separate argument 10. The circle at 0 degrees must not turn up.
    EXPECT_EQ(Names(ZephGraphic::GetRayHit(Vector3::Zero(), 10, Vector3(0, 2, 0), kAll)),
              std::vector<std::string>{"at 90"});
    EXPECT_EQ(Names(ZephGraphic::GetRayHit(Vector3::Zero(), 10, 0.0f, kAll)), std::vector<std::string>{"at 0"});
    // The near side of the circle lies at 5 - 0.2 = 4.8, so a ray of length 4 ends before it.
    EXPECT_TRUE(ZephGraphic::GetRayHit(Vector3::Zero(), 4, 0.0f, kAll).empty()) << "too short to reach";
    EXPECT_TRUE(ZephGraphic::GetRayHit(Vector3::Zero(), 10, 0.0f, 0).empty()) << "no layer";
}

TEST_F(ZephGraphicCastsTest, ASectorCastsEveryFifteenDegreesThenItsFarEdge) {
    // Something every ray starts in shows how many rays there are.
    Circle("around", Vector3::Zero(), 1);
    engine.Step();
    // Rays start at minus half the width and step by 15 while below the far edge, which gets its
    // own ray. For 90 that is six steps plus the edge; for 40 the last gap is only 10 degrees,
    // from 10 to 20.
    EXPECT_EQ(ZephGraphic::GetSectorHit(Vector3::Zero(), 3, 90, 0, kAll).size(), 7u) << "-45 ... 30, then 45";
    EXPECT_EQ(ZephGraphic::GetSectorHit(Vector3::Zero(), 3, 40, 0, kAll).size(), 4u) << "-20, -5, 10, then 20";
    EXPECT_EQ(ZephGraphic::GetSectorHit(Vector3::Zero(), 3, 0, 0, kAll).size(), 1u) << "only the edge";

    // The circle at 50 lies 5 degrees past the far edge. There, as for the one at 10 beside the
    // ray at 15, the nearest ray passes 5 * sin(5°) = 0.44 from the centre, more than the radius
    // 0.2.
    for (const float degrees : {-45.0f, 15.0f, 45.0f, 50.0f}) At(degrees);
    At(10);  // between two rays
    engine.Step();
    auto hits = Names(ZephGraphic::GetSectorHit(Vector3::Zero(), 10, 90, 0, kAll));
    // Each of the seven rays also starts inside this circle. What is left is in ray order, from
    // the lower edge to the far one.
    std::erase(hits, "around");
    EXPECT_EQ(hits, (std::vector<std::string>{"at -45", "at 15", "at 45"}));
}

TEST_F(ZephGraphicCastsTest, AnOvalCastsTwelveChordsAcrossItsCentre) {
    Circle("middle", Vector3(10, 10, 0), 0.5f);
    engine.Step();
    // Every chord runs through the centre, so each one meets the middle exactly once.
    EXPECT_EQ(ZephGraphic::GetOvalHit(Vector3(10, 10, 0), 4, 2, kAll).size(), 12u);
    // Even with 4 taken as a half-width, the oval spans x from 16 to 24, while the circle ends at
    // 10.5.
    EXPECT_TRUE(ZephGraphic::GetOvalHit(Vector3(20, 10, 0), 4, 2, kAll).empty());
}

TEST_F(ZephGraphicCastsTest, TagsFilterHitsAndNoTagsPassAll) {
    auto& tagged = At(0);
    tagged.GetSceneObject().SetTag("DetectRangeClick");
    engine.Step();
    // at(0) throws if the ray found nothing, so a missed cast fails the test here instead of
    // reading past an empty list.
    const auto hit = ZephGraphic::GetRayHit(Vector3::Zero(), 10, 0.0f, kAll).at(0);
    const std::vector<std::string> none, other{"Player"}, either{"Player", "DetectRangeClick"};
    // An empty list means no filter. Otherwise one matching tag is enough, wherever it stands in
    // the list.
    EXPECT_TRUE(ZephGraphic::CheckTagHit(hit, none));
    EXPECT_FALSE(ZephGraphic::CheckTagHit(hit, other));
    EXPECT_TRUE(ZephGraphic::CheckTagHit(hit, either));
}

TEST_F(ZephGraphicCastsTest, TheDebugCircleIsAClosedRingOfFiftyLinesForOneFrame) {
    const Vector3 center(1, 2, 3);
    ZephGraphic::DrawCircle(center, Engine::Color::Red(), 2);
    const auto& lines = engine.GetRuntime().GetDebugLines().Lines();
    ASSERT_EQ(lines.size(), 50u);
    // The ring starts at angle zero: centre x 1 plus radius 2 gives 3, with y and z taken from the
    // centre.
    EXPECT_EQ(lines.front().from, Vector3(3, 2, 3));
    EXPECT_EQ(lines.back().to, lines.front().from);
    for (const auto& line : lines) EXPECT_NEAR(Vector3::Distance(line.to, center), 2, 1e-4f);
    // The lines are readable as soon as they are drawn, and one step clears them, so a lasting
    // circle has to be drawn anew each frame.
    engine.Step();
    EXPECT_TRUE(engine.GetRuntime().GetDebugLines().Lines().empty());
}

}  // namespace
}  // namespace CoreTest
