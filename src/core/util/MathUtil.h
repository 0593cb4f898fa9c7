#pragma once
// The framework's static maths: fixed-point forms, compact direction codes, integer conversions that
// forgive small float errors, text forms of vectors, colours and quaternions, vector and box measures,
// segment crossings in the plane, quaternion splines, an ease curve and a radial mask texture.
// Arithmetic is single precision. Every float-to-integer step saturates at the integer's range and reads
// NaN as 0. Main thread only: the mask buffer is shared.

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Texture2D;
class Transform;
}  // namespace Engine

namespace Kestrel {

// The reference point of a box built from a size.
enum class BoundOriginType : int32_t { BOT_CENTER = 0, BOT_BOTTOM_CENTER = 1, BOT_LEFT_BOTTOM = 2 };

class MathUtil {
public:
    // Just below 128 / pi: radians to direction-code steps of 2 pi / 256.
    static constexpr float _invInter = 40.74366f;
    static constexpr float FLOAT_EPSILON = 0.00001f;
    static constexpr float GRAVITY = 9.81f;
    static constexpr int32_t MASK_PIXEL_ARR_LEN_DEFAULT = 1024;

    // 16.16 holds value x 65536, 8.8 holds value x 256; both add 0.5 and truncate toward zero, so
    // negative values land one unit high (-1.0 gives -65535). The 8.8 form keeps the low 16 bits.
    static int32_t FloatToFix16(float x);
    static float Fix16ToFloat(int32_t x) { return static_cast<float>(x) / 65536.0f; }
    static int16_t FloatToFix8(float x);
    static float Fix8ToFloat(int16_t x) { return static_cast<float>(x) / 256.0f; }

    // The azimuth of (x, z) in steps from +x toward +z. Truncation puts exact multiples of a step one
    // step low: (1, 0) is 0 but (-1, 0) is 127.
    static uint8_t CompressDirH(float x, float z);
    // High byte the polar angle from +y, low byte the azimuth; straight up is 0, straight down 0x8000.
    static uint16_t CompressDir(Engine::Vector3 dir);
    static Engine::Vector3 DecompressDirH(uint8_t b);
    static Engine::Vector3 DecompressDir(uint16_t code);

    static bool IsIntegerValue(float f) { return std::fabs(f - std::trunc(f)) < 0.001f; }
    // Truncation, after a nudge of 0.00001 away from zero for a value within 0.001 of an integer.
    static int32_t FloatToInt(float f);
    // Negative halves round upward: -1.5 gives 0.
    static int32_t RoundToInt(float x);
    // A value within 0.001 of an integer is that integer's truncation: Ceil(3.0005) is 3, Floor(-2.0005)
    // is -2.
    static int32_t Ceil(float f);
    static int32_t Floor(float f);
    static bool FloatEqual(float f0, float f1) { return std::fabs(f0 - f1) <= 0.01f; }
    static bool FloatEqual(float f0, float f1, float epsilon) {
        return std::fabs(f0 - f1) < std::fabs(epsilon);
    }
    // min is tested first, so with min above max every value ends at min or max.
    template <class T>
    static void Clamp(T& val, const T& min, const T& max) {
        if (val < min)
            val = min;
        else if (max < val)
            val = max;
    }
    template <class T>
    static void ClampFloor(T& val, const T& min) {
        if (val < min) val = min;
    }
    template <class T>
    static void ClampRoof(T& val, const T& max) {
        if (max < val) val = max;
    }
    static float DegreeToRadian(float d) { return d * 0.01745329f; }
    static float RadianToDegree(float r) { return r * 57.29578f; }
    // The horizontal heading in degrees, 0 along +x, 90 along +z.
    static float Vector3ToDir(Engine::Vector3 dir) { return RadianToDegree(std::atan2(dir.z, dir.x)); }
    // Rounded to six decimals so that right angles give exact zeros.
    static Engine::Vector3 DirToVector3(float angle);
    static float ConvertToFloat(int32_t num) { return static_cast<float>(num) * 0.0001f; }
    // The fraction goes before scaling: 1.5 gives 10000.
    static int32_t ConvertToInt32(float num);
    static int64_t DateToMillisecond(int32_t days) { return static_cast<int64_t>(days) * 86400000; }
    static int32_t MillisecondToHour(int64_t ms);
    static int32_t HexChar2Int(char c);
    // 2^30 + 256 x (a random n mod 32768), minus 3, which float precision swallows.
    static float SymmetricRandom(std::mt19937& random);

    // Text forms: numbers in their shortest form, parts joined by ','. The readers accept what the
    // writers make; a part that is not a number, or too few parts, is an error.
    static std::string ColorToString(const Engine::Color& c);
    // The first and the last character (the brackets) are dropped before reading.
    static Engine::Result<Engine::Color> StringToColor(std::string_view value);
    static std::string QuatToString(const Engine::Quaternion& q);
    static Engine::Result<Engine::Quaternion> ToQuaternion(std::string_view str);
    static std::string Vector2ToString(Engine::Vector2 vec);
    static std::string Vector3ToString(const Engine::Vector3& vec);
    static Engine::Result<Engine::Vector2> ToVector2(std::string_view str, char separator = ',');
    static Engine::Result<Engine::Vector3> ToVector3(std::string_view str, char separator = ',');
    // Brackets and surrounding spaces are ignored; anything but three parts (the empty text included) is
    // the zero vector.
    static Engine::Result<Engine::Vector3> GetVec3ByString(std::string_view p_sVec3);
    // The leading digits of src limited to MinNum..MaxNum; " " and the empty text give the empty text,
    // and so does a text that does not start with a digit. Digits beyond 32 bits count as above MaxNum.
    static std::string LimitNumberString(std::string_view src, int32_t MinNum, int32_t MaxNum);
    // The characters of src up to and including the one that brings the count to MaxBytes or beyond;
    // CJK ideographs count 2, everything else 1.
    static std::string LimitStringByByte(std::string_view src, int32_t MaxBytes);

    // The length; vec becomes unit length unless it is zero.
    static float Normalize(Engine::Vector3& vec);
    static float Magnitude(const Engine::Vector3& vec) { return vec.Magnitude(); }
    static float SqrMagnitude(const Engine::Vector3& vec) { return vec.SqrMagnitude(); }
    // Over x and z only.
    static float MagnitudeH(const Engine::Vector3& vec) { return std::sqrt(SqrMagnitudeH(vec)); }
    static float SqrMagnitudeH(const Engine::Vector3& vec) { return vec.x * vec.x + vec.z * vec.z; }
    static float MaxMumber(const Engine::Vector3& vec);
    static float MinMumber(const Engine::Vector3& vec);
    // The first of x, y, z within 0.00001 of +-1 turns vec into that unit axis.
    static void Snap(Engine::Vector3& vec);
    // percent is not clamped.
    static Engine::Vector3 GetBetweenPoint(const Engine::Vector3& start, const Engine::Vector3& end,
                                           float percent);
    // Between bottom-left and top-left origins of the current screen; each is its own inverse.
    static Engine::Vector2 GUIPosToScreen(Engine::Vector2 pos);
    static Engine::Vector2 ScreenPosToGUI(Engine::Vector2 pos);
    static Engine::Vector3 MousePosToGUIPos(const Engine::Vector3& pos);

    // Boxes: faces belong to a box.
    static bool Bound0ContainsBound1(const Engine::Bounds& bound0, const Engine::Bounds& bound1);
    static bool BoundContainsPoint(const Engine::Bounds& bound, const Engine::Vector3& pos) {
        return bound.Contains(pos);
    }
    // Touching boxes intersect here...
    static bool BoundIntersect(const Engine::Bounds& bound0, const Engine::Bounds& bound1) {
        return bound0.Intersects(bound1);
    }
    // ...but not here, where a true answer also gives the common box; a false one leaves it untouched.
    static bool BoundIntersect(const Engine::Bounds& bound0, const Engine::Bounds& bound1,
                               Engine::Bounds& intersectBounds);
    static Engine::Bounds DimensionToBound(const Engine::Vector3& dim, BoundOriginType type);
    // Some full size within 0.01 of zero.
    static bool IsBoundsInvalide(const Engine::Bounds& bd);
    // For the framework's box type, which carries its half sizes in mExtents.
    template <class Box>
    static bool IsAABBInvalide(const Box& aabb) {
        return std::fabs(aabb.mExtents.x) <= 0.01f || std::fabs(aabb.mExtents.y) <= 0.01f ||
               std::fabs(aabb.mExtents.z) <= 0.01f;
    }
    // The axis-aligned box around the eight transformed corners; a null transform keeps bd.
    static Engine::Bounds TransformBounds(const Engine::Matrix4x4& tm, const Engine::Bounds& bd);
    static Engine::Bounds TransformBounds(const Engine::Transform* tm, const Engine::Bounds& bd);
    static Engine::Bounds InverseTransformBounds(const Engine::Transform* tm, const Engine::Bounds& bd);
    static bool RaycastBound(const Engine::Ray& ray, const Engine::Bounds& bound) {
        return bound.IntersectRay(ray);
    }
    static bool RaycastBound(const Engine::Ray& ray, const Engine::Bounds& bound, float& distance) {
        return bound.IntersectRay(ray, &distance);
    }

    // Segments in the x-y plane. Near-parallel pairs (within 0.01) and segments shorter than 0.1 never
    // cross; c is the crossing, or zero.
    static bool CrossPoint(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 q0, Engine::Vector2 q1,
                           Engine::Vector2& c);
    // Where src-dst crosses the border of the rectangle min..max, nearest to src; false (and zero) when
    // both ends are beyond one side or both strictly inside.
    static bool GetNearestCrossPoint(Engine::Vector2 src, Engine::Vector2 dst, Engine::Vector2 min,
                                     Engine::Vector2 max, Engine::Vector2& cross);
    // The crossing of p0-p1 with the closed outline r0 r1 r2 r3 nearest to p0.
    static bool GetNearestCrossPoint(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 r0,
                                     Engine::Vector2 r1, Engine::Vector2 r2, Engine::Vector2 r3,
                                     Engine::Vector2& pos);
    // -1 for parallel lines (P untouched), else the crossing of the lines in P and 1 when it lies strictly
    // inside both segments' spans in x and in y, so horizontal or vertical segments give 0.
    static int32_t UE_2DIntersectSS(float& Px, float& Py, float P1x, float P1y, float P2x, float P2y,
                                    float P3x, float P3y, float P4x, float P4y);

    static float GetQuatLength(const Engine::Quaternion& q);
    static Engine::Quaternion GetQuatConjugate(const Engine::Quaternion& q) {
        return {-q.x, -q.y, -q.z, q.w};
    }
    static Engine::Quaternion GetQuatLog(const Engine::Quaternion& q);
    static Engine::Quaternion GetQuatExp(const Engine::Quaternion& q);
    // Unlike the engine's, neither takes the shorter arc nor normalises, as the spline needs.
    static Engine::Quaternion Slerp(const Engine::Quaternion& p, const Engine::Quaternion& q, float t);
    static Engine::Quaternion GetQuatSquad(float t, const Engine::Quaternion& q0,
                                           const Engine::Quaternion& q1, const Engine::Quaternion& a0,
                                           const Engine::Quaternion& a1);
    // The spline control point at q1 between its neighbours q0 and q2.
    static Engine::Quaternion GetSquadIntermediate(const Engine::Quaternion& q0, const Engine::Quaternion& q1,
                                                   const Engine::Quaternion& q2);

    // Sine ease-in over 0..k1, linear over k1..k2, sine ease-out over k2..1, scaled so that 1 gives 1.
    static float Ease(float t, float k1, float k2);
    // Paints a clock-hand sweep: pixels less than angle degrees clockwise from straight up get colMask,
    // the others colNoMask; then uploads the texture. The angle is limited to 0..360, NaN counting as 0.
    static void CalMaskTex(Engine::Texture2D& tex, const Engine::Color& colMask,
                           const Engine::Color& colNoMask, float angle);

    // The tables behind the direction codes: entry k is the cosine or sine of 2 pi k / 256.
    static const std::array<float, 256>& _cos();
    static const std::array<float, 256>& _sin();
    // The mask drawing's buffer: it keeps its largest size for the rest of the run.
    static std::vector<Engine::Color>& maskPixels();

private:
    // Truncation toward zero into 32 bits: saturated, NaN as 0.
    static int32_t Truncate(float f);
};

}  // namespace Kestrel
