/*
 * Covers rays, lines and swept boxes cast against 3D and 2D colliders: which are hit, in what
 * order, and at what distance, point and normal. The small tests place a few colliders, run one
 * engine step so that the casts can see them, and compare with values worked by hand. The
 * parameterised ones scatter hundreds of colliders from a fixed seed and compare with a plain
 * reference, either each collider's own shape tried in turn or the same lines cast singly. They
 * run twice, the second time with one collider very far off.
 */
#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

namespace {

using Engine::Layers;
using Engine::Ray;
using Engine::Vector2;
using Engine::Vector3;
// Doubles as the reference's mark for no hit, since a real hit has a finite distance.
constexpr float kEndless = Engine::Mathf::kInfinity;

struct CastTest : EngineTest::PhysicsFixture {};

TEST_F(CastTest, ARayHitsTheNearestColliderOnItsLayers) {
    auto& hidden = Box("hidden", {2, 0, 0});
    hidden.GetSceneObject().SetLayer(Layers::kIgnoreRaycast);
    auto& near = Box("near", {4, 0, 0});
    near.GetSceneObject().SetLayer(8);
    auto& far = Box("far", {8, 0, 0}, Vector3::One(), true);  // triggers are hit too
    engine.Step();
    const Ray ray(Vector3::Zero(), Vector3::Right());

    const auto hit = physics.Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    // The unit box at x = 4 has its near face at 3.5.
    EXPECT_FLOAT_EQ(hit->distance, 3.5f);
    EXPECT_EQ(hit->point, Vector3(3.5f, 0, 0));
    EXPECT_EQ(hit->normal, Vector3::Left());

    // With bit 8 cleared the near box drops out, leaving the far one, whose face is at 7.5 and so
    // past a reach of 7.
    const int32_t notEight = Layers::kDefaultRaycastLayers & ~(1 << 8);
    EXPECT_EQ(physics.Raycast(ray, kEndless, notEight)->collider, &far);
    EXPECT_FALSE(physics.Raycast(ray, 7.0f, notEight)) << "the far box lies beyond the distance";
    EXPECT_EQ(physics.Raycast(ray, kEndless, Layers::kAllLayers)->collider, &hidden);
}

TEST_F(CastTest, A3DCastThatStartsInsideAColliderPassesThroughIt) {
    Box("room", Vector3::Zero(), {4, 4, 4});
    auto& wall = Box("wall", {6, 0, 0});
    engine.Step();
    EXPECT_EQ(physics.Raycast(Ray(Vector3::Zero(), Vector3::Right()))->collider, &wall);
    EXPECT_FALSE(physics.Linecast(Vector3::Zero(), {5, 0, 0})) << "the line ends before the wall";
    const auto hit = physics.Linecast(Vector3::Zero(), {6, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 5.5f);
}

TEST_F(CastTest, ABoxCastFindsWhatItOverlapsAtOnceAndThenWhatItSweeps) {
    auto& under = Box("under", {0.5f, 0, 0});
    auto& ahead = Box("ahead", {5, 0, 0});
    Box("beyond", {20, 0, 0});
    Box("aside", {5, 10, 0});
    engine.Step();

    // The second argument is half the box's size: the cast box spans -1 to 1, so its front travels
    // from 1 to the face at 4.5, a distance of 3.5. The box beyond would need 18.5, more than the
    // 10 allowed, and the one aside starts 9.5 up, clear of the sweep.
    const auto swept = physics.BoxCastAll(Vector3::Zero(), Vector3::One(), Vector3::Right(), 10.0f);
    ASSERT_EQ(swept.size(), 2u);
    EXPECT_EQ(swept[0].collider, &under);
    EXPECT_EQ(swept[0].distance, 0.0f);
    // No face was swept into at distance 0, and the normal is the cast direction reversed.
    EXPECT_EQ(swept[0].normal, Vector3::Left());
    EXPECT_EQ(swept[1].collider, &ahead);
    EXPECT_FLOAT_EQ(swept[1].distance, 3.5f);
    EXPECT_EQ(swept[1].point, Vector3(4.5f, 0, 0));

    // Casting no distance is asking what overlaps the box: every hit at distance 0.
    const auto standing = physics.BoxCastAll({2.5f, 0, 0}, {2.2f, 1, 1}, Vector3::Right(), 0.0f);
    // The box reaches from 2.5 - 2.2 = 0.3 to 4.7, into the under box (0 to 1) and the ahead box
    // (4.5 to 5.5).
    ASSERT_EQ(standing.size(), 2u);
    EXPECT_EQ(standing[0].collider, &under);
    EXPECT_EQ(standing[1].collider, &ahead);
}

TEST_F(CastTest, A2DCastReturnsEveryHitNearestFirst) {
    auto& start = Circle("start", Vector2::Zero(), 1.0f);
    auto& wall = Box2D("wall", {5, 0}, {2, 2});
    auto& coin = Circle("coin", {3, 0.5f}, 1.0f, true);
    Box("solid", {1.5f, 0, 0});  // 3D: not in the plane's casts
    engine.Step();

    const auto hits = physics.RaycastAll2D(Vector2::Zero(), Vector2::Right());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &start);
    EXPECT_EQ(hits[0].distance, 0.0f) << "a 2D cast hits what it starts in";
    EXPECT_EQ(hits[1].collider, &coin);
    // The ray passes 0.5 below the coin's centre, so it enters sqrt(1 - 0.25) before x = 3. The
    // normal is the offset from the centre to that point, over a radius of 1.
    EXPECT_NEAR(hits[1].distance, 3.0f - std::sqrt(0.75f), 1e-5f);
    EXPECT_EQ(hits[1].normal, Vector2(-std::sqrt(0.75f), -0.5f));
    EXPECT_EQ(hits[2].collider, &wall);
    EXPECT_EQ(hits[2].point, Vector2(4, 0));

    const auto line = physics.LinecastAll2D(Vector2::Zero(), {3, 0});
    // The line ends at x = 3, inside the coin and short of the wall's face at 4.
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[1].collider, &coin);
    EXPECT_TRUE(physics.RaycastAll2D(Vector2::Zero(), Vector2::Right(), kEndless, 0).empty());
}

TEST_F(CastTest, CastsSeeCollidersWhereTheLastStepLeftThem) {
    auto& box = Box("box", {5, 0, 0});
    engine.Step();
    box.GetTransform().SetPosition({5, 5, 0});
    const Ray ray(Vector3::Zero(), Vector3::Right());
    EXPECT_TRUE(physics.Raycast(ray));
    // Until this call the cast still meets the box at its old place; no step is needed to pick up
    // the move.
    physics.SyncTransforms();
    EXPECT_FALSE(physics.Raycast(ray));
}

// Casts through the broad phase against the same casts tried on every collider, over scattered colliders
// of mixed sizes; with one collider far away the grid's extent is mostly empty space.
struct Scatter {
    const char* name;
    bool farOutlier;
};

struct BruteForceTest : CastTest, ::testing::WithParamInterface<Scatter> {
    // The fixed seed repeats the same scatter on each run, and a new fixture per test starts the
    // sequence afresh.
    std::mt19937 random{11};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    Vector3 Direction() { return Vector3(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)).Normalized(); }
    Vector2 FlatDirection() {
        const float angle = Uniform(0, 2 * Engine::Mathf::kPi);
        return {std::cos(angle), std::sin(angle)};
    }
    float Reach() { return Uniform(0, 1) < 0.3f ? kEndless : Uniform(1, 80); }
};

TEST_P(BruteForceTest, CastsAgreeWithTryingEveryCollider) {
    std::vector<Engine::Collider*> solids, flats;
    for (int i = 0; i < 400; ++i) {
        const Vector3 at(Uniform(-40, 40), Uniform(-10, 10), Uniform(-10, 10));
        // About one box in twenty is scaled by 15, to as much as 45 units a side, in among boxes
        // of at most 3.
        const float big = Uniform(0, 1) < 0.05f ? 15.0f : 1.0f;
        solids.push_back(&Box("s", at, Vector3(Uniform(0.1f, 3), Uniform(0.1f, 3), Uniform(0.1f, 3)) * big));
        if (i % 2 == 0)
            flats.push_back(&Box2D("b", at.XY(), {Uniform(0.1f, 3), Uniform(0.1f, 3)}));
        else
            flats.push_back(&Circle("c", at.XY(), Uniform(0.1f, 2)));
    }
    if (GetParam().farOutlier) {
        solids.push_back(&Box("far", {9e4f, 0, 0}));
        flats.push_back(&Circle("far", {9e4f, 0}, 1));
    }
    engine.Step();

    for (int i = 0; i < 300; ++i) {
        const Ray ray(Vector3(Uniform(-60, 60), Uniform(-15, 15), Uniform(-15, 15)), Direction());
        const float reach = Reach();
        float expected = kEndless;
        for (auto* c : solids) {
            const auto shape = c->ComputeWorldShape();
            // The reference must follow the rule that a 3D cast passes through what it starts in,
            // or the two nearest distances could differ.
            if (shape.Contains(ray.origin)) continue;
            if (auto h = shape.Raycast(ray, reach)) expected = std::min(expected, h->distance);
        }
        const auto hit = physics.Raycast(ray, reach, Layers::kAllLayers);
        ASSERT_EQ(hit.has_value(), expected != kEndless) << "ray " << i;
        if (hit) {
            EXPECT_FLOAT_EQ(hit->distance, expected) << "ray " << i;
        }

        const Vector2 flatDirection = FlatDirection();
        const Ray flatRay(Vector3(ray.origin.XY()), Vector3(flatDirection));
        std::vector<float> distances;
        // No such skip here, since a 2D cast does count a collider it starts in.
        for (auto* c : flats)
            if (auto h = c->ComputeWorldShape().Raycast(flatRay, reach)) distances.push_back(h->distance);
        // The shapes were tried in creation order, while the cast returns nearest first.
        std::sort(distances.begin(), distances.end());
        const auto hits = physics.RaycastAll2D(ray.origin.XY(), flatDirection, reach, Layers::kAllLayers);
        ASSERT_EQ(hits.size(), distances.size()) << "ray " << i;
        for (size_t k = 0; k < hits.size(); ++k)
            EXPECT_FLOAT_EQ(hits[k].distance, distances[k]) << "ray " << i;
    }
}

// Lines cast together, a few close by one another as a camera's corner casts are, hit what each hits cast
// alone; bundles longer than one look at the grid takes, a line of no length and a masked layer included.
TEST_P(BruteForceTest, LinesCastTogetherHitWhatEachHitsAlone) {
    for (int i = 0; i < 400; ++i) {
        const Vector3 at(Uniform(-40, 40), Uniform(-10, 10), Uniform(-10, 10));
        auto& box = Box("s", at, Vector3(Uniform(0.1f, 3), Uniform(0.1f, 3), Uniform(0.1f, 3)));
        if (i % 7 == 0) box.GetSceneObject().SetLayer(8);
    }
    if (GetParam().farOutlier) Box("far", {9e4f, 0, 0});
    engine.Step();
    const int32_t notEight = Layers::kAllLayers & ~(1 << 8);

    int hitCount = 0;
    for (int bundle = 0; bundle < 60; ++bundle) {
        const Vector3 near(Uniform(-45, 45), Uniform(-12, 12), Uniform(-12, 12));
        // From 1 to 11 lines a bundle, 345 over the 60 bundles.
        std::vector<Engine::Physics::Line> lines(static_cast<size_t>(bundle % 11 + 1));
        for (auto& line : lines) {
            line.start = near + Vector3(Uniform(-1.5f, 1.5f), Uniform(-1.5f, 1.5f), Uniform(-1.5f, 1.5f));
            line.end = line.start + Direction() * Uniform(0, 12);
        }
        // In a bundle of one this leaves just the line of no length.
        lines.front().end = lines.front().start;
        std::vector<std::optional<Engine::RaycastHit>> hits(lines.size());
        physics.Linecasts(lines, hits, notEight);
        for (size_t k = 0; k < lines.size(); ++k) {
            const auto alone = physics.Linecast(lines[k].start, lines[k].end, notEight);
            // Both sides must agree before they are dereferenced below, hence an assertion that
            // stops the test.
            ASSERT_EQ(hits[k].has_value(), alone.has_value()) << "bundle " << bundle << " line " << k;
            if (!alone) continue;
            ++hitCount;
            EXPECT_EQ(hits[k]->collider, alone->collider) << "bundle " << bundle << " line " << k;
            EXPECT_FLOAT_EQ(hits[k]->distance, alone->distance) << "bundle " << bundle << " line " << k;
        }
    }
    // Guards against passing with nothing compared, as colliders and distances are checked only
    // where the lone cast hits.
    EXPECT_GT(hitCount, 20) << "the scatter is dense enough for lines to hit";
}

INSTANTIATE_TEST_SUITE_P(Scatters, BruteForceTest,
                         ::testing::Values(Scatter{"Together", false}, Scatter{"WithOneFarAway", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
