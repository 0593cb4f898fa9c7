// MathUtil's number side: fixed point, direction codes, tolerant integer conversions, clamps and units.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include "core/util/MathUtil.h"

namespace CoreTest {
namespace {

using Kestrel::MathUtil;

// Pins down the exact results of MathUtil's number conversions, including those for NaN, infinity
// and values too large for the target type. Tables pair each input with its expected output, and
// the parameterised tests look up one row at a time. Directions are checked twice: as exact codes,
// and by packing and unpacking them within a tolerance, because the codes drop fractions. Most
// expectations are exact, so a change in rounding or in the order of scaling and truncating shows
// up here.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The 16.16 form scales by 65536 and the 8.8 form by 256.
struct FixCase {
    float value;
    int32_t fix16;
    int16_t fix8;
};

class FixedPointTest : public ::testing::TestWithParam<FixCase> {};

TEST_P(FixedPointTest, HalfAddedThenTruncatedSaturatingAndNaNAsZero) {
    EXPECT_EQ(MathUtil::FloatToFix16(GetParam().value), GetParam().fix16);
    EXPECT_EQ(MathUtil::FloatToFix8(GetParam().value), GetParam().fix8);
}

// Truncation goes toward zero after the half is added, so -1 gives -65536 + 0.5 = -65535.5 and
// then -65535. For 200 the 8.8 value 51200 wraps to 51200 - 65536 = -14336. The low 16 bits of
// INT32_MAX are all ones, hence -1, and those of INT32_MIN are 0.
INSTANTIATE_TEST_SUITE_P(
    Values, FixedPointTest,
    ::testing::Values(FixCase{1.0f, 65536, 256}, FixCase{0.5f, 32768, 128}, FixCase{1.5f, 98304, 384},
                      FixCase{-1.0f, -65535, -255}, FixCase{0.0f, 0, 0},
                      // 200 x 256 is beyond 16 bits and wraps; 16.16 still holds it.
                      FixCase{200.0f, 13107200, -14336},
                      // Beyond 32 bits the 16.16 form saturates; the 8.8 form keeps that value's low bits.
                      FixCase{1e10f, INT32_MAX, -1}, FixCase{-1e10f, INT32_MIN, 0},
                      FixCase{kInf, INT32_MAX, -1}, FixCase{-kInf, INT32_MIN, 0}, FixCase{kNaN, 0, 0}));

TEST(FixedPointTest, BackToFloat) {
    EXPECT_EQ(MathUtil::Fix16ToFloat(65536), 1.0f);
    EXPECT_EQ(MathUtil::Fix16ToFloat(-32768), -0.5f);
    EXPECT_EQ(MathUtil::Fix8ToFloat(384), 1.5f);
    // 0.25 is exactly 16384 / 65536, and the added half is cut off again, so nothing is lost on
    // the way back.
    EXPECT_EQ(MathUtil::Fix16ToFloat(MathUtil::FloatToFix16(0.25f)), 0.25f);
}

// The code splits a full turn into 256 steps of 1.40625 degrees, counted from +x toward +z, so +z
// at 90 degrees is 64.
struct DirHCase {
    float x, z;
    uint8_t code;
};

class CompressDirHTest : public ::testing::TestWithParam<DirHCase> {};

TEST_P(CompressDirHTest, AzimuthInStepsTruncated) {
    EXPECT_EQ(MathUtil::CompressDirH(GetParam().x, GetParam().z), GetParam().code);
}

// Truncation can land one step low: 45 and 180 degrees give 31 and 127, not 32 and 128. The zero
// vector shares its code with -z, a tiny negative angle wraps to 255 or 0, and a NaN in either
// part gives 0.
INSTANTIATE_TEST_SUITE_P(Directions, CompressDirHTest,
                         ::testing::Values(DirHCase{0, 1, 64}, DirHCase{0, -1, 192}, DirHCase{0, 0, 192},
                                           DirHCase{1, 0, 0}, DirHCase{-1, 0, 127},
                                           DirHCase{1, -0.000001f, 255}, DirHCase{1, -0.0000001f, 0},
                                           DirHCase{1, 1, 31}, DirHCase{kNaN, 1, 0}, DirHCase{1, kNaN, 0}));

struct DirCase {
    Engine::Vector3 dir;
    uint16_t code;
};

class CompressDirTest : public ::testing::TestWithParam<DirCase> {};

TEST_P(CompressDirTest, PolarHighByteAzimuthLowByte) {
    EXPECT_EQ(MathUtil::CompressDir(GetParam().dir), GetParam().code);
}

// The polar angle is measured from +y in the same step size, so straight down is 0x80. The horizon
// falls just short of 0x40 and gives 0x3F. Both poles have a low byte of 0, although
// CompressDirH(0, 0) gives 192.
INSTANTIATE_TEST_SUITE_P(Directions, CompressDirTest,
                         ::testing::Values(DirCase{{0, 1, 0}, 0}, DirCase{{0, -1, 0}, 0x8000},
                                           DirCase{{1, 0, 0}, 0x3F00}, DirCase{{0, 0, 1}, 0x3F40},
                                           DirCase{{0, 0, -1}, 0x3FC0}, DirCase{{kNaN, kNaN, kNaN}, 0}));

TEST(CompressDirTest, DecompressingGivesTheDirectionBackWithinTwoSteps) {
    // One step is 360 / 256 degrees. Truncation can cost each of the two angles about a step, so
    // together they may be off by two.
    constexpr float kTwoSteps = 2.0f * 1.40625f;
    for (const Engine::Vector3 dir :
         {Engine::Vector3{1, 0, 0}, Engine::Vector3{0, 0, -1}, Engine::Vector3{1, 2, 3},
          Engine::Vector3{-2, -1, 0.5f}, Engine::Vector3{0.3f, -0.9f, -0.2f}}) {
        const Engine::Vector3 unit = dir.Normalized();
        EXPECT_LE(Engine::Vector3::Angle(unit, MathUtil::DecompressDir(MathUtil::CompressDir(unit))),
                  kTwoSteps)
            << dir.x << "," << dir.y << "," << dir.z;
        // CompressDirH discards the height, so its result is compared with the horizontal part
        // brought back to length 1. A vertical direction has no such part and does not belong in
        // this list.
        const Engine::Vector3 flat = Engine::Vector3(unit.x, 0, unit.z).Normalized();
        EXPECT_LE(
            Engine::Vector3::Angle(flat, MathUtil::DecompressDirH(MathUtil::CompressDirH(unit.x, unit.z))),
            kTwoSteps);
    }
    const Engine::Vector3 forward = MathUtil::DecompressDirH(64);
    EXPECT_NEAR(forward.x, 0, 1e-6);
    EXPECT_EQ(forward.y, 0);
    EXPECT_NEAR(forward.z, 1, 1e-6);
}

struct IntCase {
    const char* name;
    // A plain function pointer lets one test body run all the conversions.
    int32_t (*convert)(float);
    float value;
    int32_t expected;
};

class TolerantIntegerTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TolerantIntegerTest, Converts) {
    EXPECT_EQ(GetParam().convert(GetParam().value), GetParam().expected);
}

// Floor and Ceil ignore a small excess over the truncated value, so -2.0005 floors to -2 and
// 3.0005 ceils to 3. A value just short of the next integer gets no such help: 2.9999 floors to 2.
// ConvertToInt32 truncates before it multiplies by 10000, so 1.5 gives 10000 and not 15000.
INSTANTIATE_TEST_SUITE_P(
    Conversions, TolerantIntegerTest,
    ::testing::Values(IntCase{"FloorJustBelow", MathUtil::Floor, 2.9999f, 2},
                      IntCase{"FloorForgives", MathUtil::Floor, -2.0005f, -2},
                      IntCase{"FloorNegative", MathUtil::Floor, -2.5f, -3},
                      IntCase{"CeilForgives", MathUtil::Ceil, 3.0005f, 3},
                      IntCase{"Ceil", MathUtil::Ceil, 3.2f, 4},
                      IntCase{"CeilNegative", MathUtil::Ceil, -3.2f, -3},
                      IntCase{"RoundHalfUp", MathUtil::RoundToInt, 2.5f, 3},
                      IntCase{"RoundNegativeHalfUpward", MathUtil::RoundToInt, -1.5f, 0},
                      IntCase{"RoundNegativeHalfUpwardAgain", MathUtil::RoundToInt, -2.5f, -1},
                      IntCase{"FloatToIntTruncates", MathUtil::FloatToInt, 2.7f, 2},
                      IntCase{"FloatToIntExact", MathUtil::FloatToInt, 3.0f, 3},
                      IntCase{"FloatToIntExactNegative", MathUtil::FloatToInt, -2.0f, -2},
                      IntCase{"ConvertToInt32DropsTheFraction", MathUtil::ConvertToInt32, 1.5f, 10000},
                      IntCase{"ConvertToInt32Negative", MathUtil::ConvertToInt32, -2.9f, -20000},
                      IntCase{"ConvertToInt32Saturates", MathUtil::ConvertToInt32, 1e6f, INT32_MAX},
                      IntCase{"FloorNaN", MathUtil::Floor, kNaN, 0},
                      IntCase{"CeilInfinity", MathUtil::Ceil, kInf, INT32_MAX},
                      IntCase{"RoundNegativeInfinity", MathUtil::RoundToInt, -kInf, INT32_MIN},
                      IntCase{"FloatToIntNaN", MathUtil::FloatToInt, kNaN, 0},
                      IntCase{"FloatToIntHuge", MathUtil::FloatToInt, 3e9f, INT32_MAX},
                      IntCase{"ConvertToInt32NaN", MathUtil::ConvertToInt32, kNaN, 0}),
    [](const auto& info) { return info.param.name; });

TEST(MathUtilNumbersTest, ClampTestsMinFirst) {
    // Clamp changes its argument in place, so the lambda gives it a copy and returns that, which
    // allows literals as input.
    const auto clamped = [](int v, int min, int max) {
        MathUtil::Clamp(v, min, max);
        return v;
    };
    EXPECT_EQ(clamped(-3, 0, 10), 0);
    EXPECT_EQ(clamped(11, 0, 10), 10);
    EXPECT_EQ(clamped(4, 0, 10), 4);
    // Min above max: below min gives min, everything else max.
    EXPECT_EQ(clamped(0, 5, 1), 5);
    EXPECT_EQ(clamped(3, 5, 1), 5);
    EXPECT_EQ(clamped(5, 5, 1), 1);
    EXPECT_EQ(clamped(7, 5, 1), 1);

    float f = 2.5f;
    MathUtil::ClampFloor(f, 3.0f);
    EXPECT_EQ(f, 3.0f);
    MathUtil::ClampRoof(f, 1.0f);
    EXPECT_EQ(f, 1.0f);
}

TEST(MathUtilNumbersTest, EqualityTolerances) {
    // The default tolerance lies near 0.01; the small subtraction keeps the difference just inside
    // it despite float rounding.
    EXPECT_TRUE(MathUtil::FloatEqual(1.0f, 1.01f - 1e-6f));
    EXPECT_FALSE(MathUtil::FloatEqual(1.0f, 1.02f));
    // The sign of the tolerance is ignored, so -0.5 accepts a difference of 0.4. The comparison is
    // strict: 1.5 and 0.5 are exact in binary, and a difference equal to the tolerance fails.
    EXPECT_TRUE(MathUtil::FloatEqual(1.0f, 1.4f, -0.5f));
    EXPECT_FALSE(MathUtil::FloatEqual(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(MathUtil::IsIntegerValue(-4.0009f));
    // The distance is taken from the truncated value, so 4.9999 is 0.9999 away from 4 and not
    // close to 5.
    EXPECT_FALSE(MathUtil::IsIntegerValue(4.9999f));
    EXPECT_FALSE(MathUtil::IsIntegerValue(kNaN));
}

TEST(MathUtilNumbersTest, HeadingsAndUnits) {
    // Headings run from +x toward +z and ignore y, so the height of 5 has no effect.
    EXPECT_FLOAT_EQ(MathUtil::Vector3ToDir({0, 5, 1}), 90.0f);
    EXPECT_FLOAT_EQ(MathUtil::Vector3ToDir({-1, 0, 0}), 180.0f);
    // Rounding to six decimals leaves exact zeros and ones at right angles.
    const Engine::Vector3 up = MathUtil::DirToVector3(90);
    EXPECT_EQ(up.x, 0.0f);
    EXPECT_EQ(up.z, 1.0f);
    EXPECT_EQ(MathUtil::DirToVector3(180).x, -1.0f);
    EXPECT_EQ(MathUtil::DirToVector3(180).z, 0.0f);
    EXPECT_EQ(MathUtil::DirToVector3(45).x, 0.707107f);
    EXPECT_FLOAT_EQ(MathUtil::RadianToDegree(MathUtil::DegreeToRadian(30)), 30.0f);
    EXPECT_FLOAT_EQ(MathUtil::ConvertToFloat(12345), 1.2345f);

    // 30 x 86400000 no longer fits in 32 bits, so the product must be computed in 64.
    EXPECT_EQ(MathUtil::DateToMillisecond(30), 2592000000LL);
    // One millisecond short of two hours still counts as one. Hour counts beyond 32 bits saturate.
    EXPECT_EQ(MathUtil::MillisecondToHour(2 * 3600000 - 1), 1);
    EXPECT_EQ(MathUtil::MillisecondToHour(INT64_MAX), INT32_MAX);
}

TEST(MathUtilNumbersTest, HexDigits) {
    // Both letter cases are accepted. Other characters give 0, so a caller cannot tell them from
    // the digit '0'.
    const std::pair<char, int32_t> cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', 0}, {' ', 0}};
    for (const auto& [c, value] : cases) EXPECT_EQ(MathUtil::HexChar2Int(c), value) << c;
}

TEST(MathUtilNumbersTest, SymmetricRandomStaysOnItsGrid) {
    // The fixed seed makes the 20 draws the same on each run.
    std::mt19937 random(7);
    for (int i = 0; i < 20; ++i) {
        const float r = MathUtil::SymmetricRandom(random);
        // 1073741824 is 2^30. Floats just below it are 64 apart, so subtracting 3 rounds back to
        // 2^30 and that is the real lower bound.
        EXPECT_GE(r, 1073741824.0f - 3.0f);
        EXPECT_LT(r, 1073741824.0f + 256.0f * 32768.0f);
        // From 2^30 up to 2^31 neighbouring floats are 128 apart, so a result in this range has to
        // be a multiple of 128.
        EXPECT_EQ(std::fmod(r, 128.0f), 0.0f);
    }
}

}  // namespace
}  // namespace CoreTest
