// ZephGraphic's Bezier curves and the randomly bent path.

#include <algorithm>
#include <cmath>

#include "core/util/ZephGraphic.h"

namespace Zeph {
namespace {

using Engine::Vector3;

// Serves two tests: whether the path's unit direction has a usable z, and whether the path is long
// enough to bend.
constexpr float kMinLength = 0.00001f;

// Row n of Pascal's triangle, built in place; sums beyond 64 bits wrap.
std::vector<uint64_t> PascalRow(int32_t n) {
    // The inner loop runs downward so that row[j - 1] still holds the previous row's value; upward
    // it would add sums already updated. For n = 4 the row ends as 1 4 6 4 1. n must not be
    // negative, or the row would have no first element; both callers make sure of that.
    std::vector<uint64_t> row(static_cast<size_t>(n) + 1, 0);
    row[0] = 1;
    for (size_t i = 1; i < row.size(); ++i)
        for (size_t j = i; j > 0; --j) row[j] += row[j - 1];
    return row;
}

}  // namespace

// The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve is drawn
// toward p1 without reaching it.
Vector3 ZephGraphic::CalculateCubicBezierPoint(float t, const Vector3& p0, const Vector3& p1,
                                               const Vector3& p2) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

std::vector<Vector3> ZephGraphic::GetBeizerList(const Vector3& startPoint, const Vector3& controlPoint,
                                                const Vector3& endPoint, int32_t segmentNum) {
    std::vector<Vector3> points;
    // With segmentNum 4 the samples are at 0.25, 0.5, 0.75 and 1. Zero or a negative segmentNum
    // gives an empty list.
    for (int32_t i = 1; i <= segmentNum; ++i)
        points.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / static_cast<float>(segmentNum),
                                                   startPoint, controlPoint, endPoint));
    return points;
}

// Weights each point by its binomial number times powers of 1 - t and t. std::pow(0, 0) is 1, so t
// = 0 gives exactly the first point and t = 1 the last. With no usable points the result is the
// zero vector.
Vector3 ZephGraphic::BezierInterpolation(float t, std::span<const Vector3> points, int32_t count) {
    const auto used =
        static_cast<int32_t>(std::min<size_t>(points.size(), static_cast<size_t>(std::max(count, 0))));
    if (used == 0) return Vector3::Zero();
    const int32_t n = used - 1;
    const std::vector<uint64_t> binomials = PascalRow(n);
    Vector3 sum;
    for (int32_t i = 0; i <= n; ++i)
        sum += points[static_cast<size_t>(i)] *
               (static_cast<float>(binomials[static_cast<size_t>(i)]) *
                std::pow(1.0f - t, static_cast<float>(n - i)) * std::pow(t, static_cast<float>(i)));
    return sum;
}

std::vector<Vector3> ZephGraphic::DrawBezierCurves(std::span<const Vector3> points, int32_t count,
                                                   float step) {
    std::vector<Vector3> curve{BezierInterpolation(0.0f, points, count)};
    // A step that is not positive would never reach 1.
    if (count <= 1 || !(step > 0)) return curve;
    for (float t = step; t <= 1.0f; t += step) curve.push_back(BezierInterpolation(t, points, count));
    return curve;
}

// The range test also keeps a negative n away from PascalRow, because no k can then pass. For n =
// 5 and k = 2 the result is 10.
uint64_t ZephGraphic::CalcCombinationNumber(int32_t n, int32_t k) {
    if (k < 0 || k > n) return 0;
    return PascalRow(n)[static_cast<size_t>(k)];
}

// The length and the three axes must be set before RandomPoint, which reads them from the shared
// fields. Start and end are pushed around that call, so the list stays in path order. The points
// then serve as control points of one curve, which starts at start and is pulled toward the bends
// without generally passing through them.
std::vector<Vector3> ZephGraphic::BuildMoveMatrix(const Vector3& start, const Vector3& end,
                                                  std::mt19937& random) {
    m_PointList.clear();
    m_OriLength = Vector3::Distance(start, end);
    m_AxisZ = (end - start).Normalized();
    // Any vector across the path will do; the formula needs z, and a path without z lies in the x-y plane,
    // across which +z runs.
    m_AxisY = std::fabs(m_AxisZ.z) > kMinLength
                  ? Vector3(1.0f, 1.0f, -(m_AxisZ.x + m_AxisZ.y) / m_AxisZ.z).Normalized()
                  : Vector3::Forward();
    // The dot product of the path with (1, 1, -(x + y) / z) is x + y - (x + y) = 0, so m_AxisY is
    // perpendicular to it; the cross product supplies the third perpendicular axis.
    m_AxisX = Vector3::Cross(m_AxisZ, m_AxisY).Normalized();
    m_PointList.push_back(start);
    RandomPoint(start, end, m_OriLength, random);
    m_PointList.push_back(end);
    return DrawBezierCurves(m_PointList, static_cast<int32_t>(m_PointList.size()), 0.005f);
}

void ZephGraphic::RandomPoint(Vector3 start, const Vector3& end, float length, std::mt19937& random) {
    // A path of no length (or none at all) would bend for ever.
    if (!(m_OriLength > kMinLength) || !std::isfinite(m_OriLength)) return;
    const auto between = [&random](float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(random);
    };
    // Each round splits the stretch at mid, leaves the first part to the recursion and goes on
    // with the second. On a path of length 10, stretches of 3 or more are split; the first split
    // lies 2 to 8 along the line and up to 3 to either side on each axis.
    while (length >= 0.3f * m_OriLength) {
        const float d = between(0.2f * length, 0.8f * length);
        const Vector3 dir = (end - start).Normalized();
        const float rx = between(-0.3f * length, 0.3f * length);
        const float ry = between(-0.3f * length, 0.3f * length);
        const Vector3 mid = start + dir * d + m_AxisX * rx + m_AxisY * ry;
        // The recursion must come before mid is appended: its points lie between start and mid and
        // belong ahead of mid in the list.
        RandomPoint(start, mid, Vector3::Distance(start, mid), random);
        m_PointList.push_back(mid);
        start = mid;
        length = Vector3::Distance(mid, end);
    }
}

}  // namespace Zeph
