// MathUtil's segment crossings in the x-y plane.

#include "core/util/MathUtil.h"

namespace Kestrel {
namespace {

// An absolute tolerance, used alike for coordinates, slopes and cross products, so it does not
// scale with the size of the input.
constexpr float kTolerance = 0.01f;

bool Nearly0(float v) {
    return std::fabs(v) <= kTolerance;
}

// A difference below the tolerance counts as none, so a point on a span's end is not inside it.
float Snapped(float difference) {
    return std::fabs(difference) < kTolerance ? 0.0f : difference;
}

// The differences to a and b have opposite signs only when v lies between them, so the order of a
// and b does not matter. With a = 0 and b = 10, v = 5 gives 5 * -5 = -25 and passes, while v =
// 0.005 snaps to 0 and fails.
bool StrictlyBetween(float v, float a, float b) {
    return Snapped(v - a) * Snapped(v - b) < 0;
}

}  // namespace

// Solves p0 + dp * t = q0 + dq * u and accepts the crossing when both t and u lie in 0 to 1. For
// (0,0)-(2,2) and (0,2)-(2,0), d is -8, t = -4 / -8 = 0.5, u = 0.5 and c is (1,1). On failure c
// stays zero, so callers must look at the result and not at c.
bool MathUtil::CrossPoint(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 q0, Engine::Vector2 q1,
                          Engine::Vector2& c) {
    c = Engine::Vector2::Zero();
    const Engine::Vector2 dp = p1 - p0;
    const Engine::Vector2 dq = q1 - q0;
    // This compares squared lengths, so a segment up to about 0.1 long counts as a point.
    if (dp.SqrMagnitude() <= kTolerance || dq.SqrMagnitude() <= kTolerance) return false;
    const bool pVertical = Nearly0(dp.x), qVertical = Nearly0(dq.x);
    const bool pHorizontal = Nearly0(dp.y), qHorizontal = Nearly0(dq.y);
    if ((pVertical && qVertical) || (pHorizontal && qHorizontal)) return false;
    // Parallel by slope. Slopes of opposite sign are not parallel: the two diagonals of a square cross.
    if (!pVertical && !qVertical && Nearly0(dp.y / dp.x - dq.y / dq.x)) return false;
    // Steep lines can differ widely in y/x while nearly parallel, so x/y is compared as well:
    // directions (1,100) and (1,200) give 0.01 and 0.005 and are rejected.
    if (!pHorizontal && !qHorizontal && Nearly0(dp.x / dp.y - dq.x / dq.y)) return false;
    const float d = dp.x * dq.y - dp.y * dq.x;
    if (Nearly0(d)) return false;
    const float t = (q0.x * dq.y + p0.y * dq.x - q0.y * dq.x - p0.x * dq.y) / d;
    // Divides by the component of dq that is not near zero; the length test above rules out both
    // being so.
    const float u = !qVertical ? (p0.x + dp.x * t - q0.x) / dq.x : (p0.y + dp.y * t - q0.y) / dq.y;
    // The slack lets segments that merely touch at an end count as crossing, unlike the strict
    // test in UE_2DIntersectSS.
    constexpr float kLow = -FLOAT_EPSILON, kHigh = 1.0f + FLOAT_EPSILON;
    if (!(kLow < t && t < kHigh && kLow < u && u < kHigh)) return false;
    c = p0 + dp * t;
    return true;
}

// Box form: a segment with both ends beyond the same side, or both strictly inside, crosses no
// edge and returns early. One that slants past a corner gets through these checks and is turned
// down by the edge tests.
bool MathUtil::GetNearestCrossPoint(Engine::Vector2 src, Engine::Vector2 dst, Engine::Vector2 min,
                                    Engine::Vector2 max, Engine::Vector2& cross) {
    cross = Engine::Vector2::Zero();
    if ((src.x < min.x && dst.x < min.x) || (src.x > max.x && dst.x > max.x) ||
        (src.y < min.y && dst.y < min.y) || (src.y > max.y && dst.y > max.y))
        return false;
    const auto inside = [&](Engine::Vector2 p) {
        return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y;
    };
    if (inside(src) && inside(dst)) return false;
    // The corners must go round the box in order, since the overload joins each to the next.
    return GetNearestCrossPoint(src, dst, min, {max.x, min.y}, max, {min.x, max.y}, cross);
}

bool MathUtil::GetNearestCrossPoint(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 r0,
                                    Engine::Vector2 r1, Engine::Vector2 r2, Engine::Vector2 r3,
                                    Engine::Vector2& pos) {
    pos = Engine::Vector2::Zero();
    bool found = false;
    float nearest = 0;
    const Engine::Vector2 corners[] = {r0, r1, r2, r3};
    for (int edge = 0; edge < 4; ++edge) {
        Engine::Vector2 c;
        if (!CrossPoint(p0, p1, corners[edge], corners[(edge + 1) % 4], c)) continue;
        // Squared distance ranks crossings as distance does. On a tie, as at a shared corner, the
        // earlier edge's point stays.
        const float distance = (c - p0).SqrMagnitude();
        if (!found || distance < nearest) {
            found = true;
            nearest = distance;
            pos = c;
        }
    }
    return found;
}

// Returns -1 for nearly parallel lines, leaving Px and Py untouched; otherwise it writes the
// crossing of the endless lines and returns 1 if that passes the strict tests on both segments,
// else 0.
int32_t MathUtil::UE_2DIntersectSS(float& Px, float& Py, float P1x, float P1y, float P2x, float P2y,
                                   float P3x, float P3y, float P4x, float P4y) {
    const float a = (P2x - P1x) * (P4y - P3y);
    const float b = (P2y - P1y) * (P4x - P3x);
    if (Nearly0(a - b)) return -1;
    Py = ((P3x - P1x) * (P2y - P1y) * (P4y - P3y) + a * P1y - b * P3y) / (a - b);
    // A level first segment has no height to divide by, so x then comes from the second. Two
    // exactly level ones have already returned -1.
    Px = Nearly0(P2y - P1y) ? (P4x - P3x) * (Py - P3y) / (P4y - P3y) + P3x
                            : (P2x - P1x) * (Py - P1y) / (P2y - P1y) + P1x;
    const bool inside = StrictlyBetween(Py, P3y, P4y) && StrictlyBetween(Px, P3x, P4x) &&
                        StrictlyBetween(Py, P1y, P2y) && StrictlyBetween(Px, P1x, P2x);
    return inside ? 1 : 0;
}

}  // namespace Kestrel
