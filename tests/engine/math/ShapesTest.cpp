/*
 * Checks the flat rectangle and the 3D box at their borders, where the two differ: the rectangle
 * leaves out its far edges and does not count touching as overlap, while the box includes its
 * faces and does.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectTest, ContainsIsHalfOpenAndTouchingIsNoOverlap) {
    Rect r{10, 20, 100, 50};
    EXPECT_EQ(r.Center(), Vector2(60, 45));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({110, 20}));
    EXPECT_FALSE(r.Contains({10, 70}));
    // Starts one unit inside both far edges, at 110 and 70.
    EXPECT_TRUE(r.Overlaps({109, 69, 5, 5}));
    EXPECT_FALSE(r.Overlaps({110, 20, 5, 5}));
    // A negative size still spans its area.
    Rect flipped{110, 70, -100, -50};
    EXPECT_EQ(flipped.XMin(), 10.0f);
    EXPECT_TRUE(flipped.Contains({50, 50}));
}

TEST(BoundsTest, ContainsIntersectsAndEncapsulate) {
    // The second value is the full size, so the box runs from -1 to 1.
    Bounds b{Vector3::Zero(), {2, 2, 2}};
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1, 1, 1.01f}));
    EXPECT_TRUE(b.Intersects(Bounds{{2, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(b.Intersects(Bounds{{2.1f, 0, 0}, {2, 2, 2}}));
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    b.Encapsulate(Bounds{{0, 0, -5}, {1, 1, 1}});
    EXPECT_EQ(b.Min().z, -5.5f);
}

TEST(BoundsTest, IntersectRayGivesTheEntryDistance) {
    Bounds b{Vector3::Zero(), {2, 2, 2}};
    float distance = -1;
    EXPECT_TRUE(b.IntersectRay({{0, 0, -5}, {0, 0, 2}}, &distance));
    // The ray direction has length 2, yet the distance is in world units: from -5 to the face at
    // -1.
    EXPECT_FLOAT_EQ(distance, 4.0f);
    EXPECT_TRUE(b.IntersectRay({{0, 0, 0}, {1, 1, 0}}, &distance));
    EXPECT_EQ(distance, 0.0f);
    EXPECT_FALSE(b.IntersectRay({{0, 0, -5}, {0, 0, -1}}));
    // Runs parallel to the box at y = 2, outside its height.
    EXPECT_FALSE(b.IntersectRay({{0, 2, -5}, {0, 0, 1}}));
    EXPECT_TRUE(b.IntersectRay({{-5, -5, 0}, {1, 1, 0}}, &distance));
    // The ray covers 4 units in both x and y before it enters.
    EXPECT_NEAR(distance, 4.0f * std::sqrt(2.0f), 1e-5f);
}

}  // namespace
}  // namespace Engine
