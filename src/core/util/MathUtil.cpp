/*
 * Turns floats into fixed-point and plain integers, and packs directions into one or two bytes and
 * back. Float-to-integer steps run through Truncate or the engine's own floor and ceiling, so
 * narrowing to 8 or 16 bits starts from an integer. Packing scales angles to 256 steps a turn;
 * unpacking looks the same steps up in cosine and sine tables built on first use.
 */
#include "core/util/MathUtil.h"

#include <climits>
#include <limits>

#include "engine/math/Mathf.h"

namespace Kestrel {
namespace {

std::array<float, 256> Table(float (*f)(float)) {
    std::array<float, 256> table{};
    for (size_t k = 0; k < table.size(); ++k)
        table[k] = f(2.0f * Engine::Mathf::kPi * static_cast<float>(k) / 256.0f);
    return table;
}

}  // namespace

int32_t MathUtil::Truncate(float f) {
    // Flooring an integral value keeps it and brings the engine's saturation and NaN rule with it.
    return Engine::Mathf::FloorToInt(std::trunc(f));
}

const std::array<float, 256>& MathUtil::_cos() {
    static const std::array<float, 256> table = Table([](float a) { return std::cos(a); });
    return table;
}

const std::array<float, 256>& MathUtil::_sin() {
    static const std::array<float, 256> table = Table([](float a) { return std::sin(a); });
    return table;
}

std::vector<Engine::Color>& MathUtil::maskPixels() {
    static std::vector<Engine::Color> buffer(MASK_PIXEL_ARR_LEN_DEFAULT);
    return buffer;
}

int32_t MathUtil::FloatToFix16(float x) {
    return Truncate(x * 65536.0f + 0.5f);
}

int16_t MathUtil::FloatToFix8(float x) {
    // The cast wraps values outside about -128..128: 200.0 scales to 51200 and is stored as
    // -14336.
    return static_cast<int16_t>(Truncate(x * 256.0f + 0.5f));
}

uint8_t MathUtil::CompressDirH(float x, float z) {
    // Exact quarter turns are settled here because the scaled angle of (0, 1) lies just under 64
    // and would truncate to 63. The zero vector also lands here and gives 192.
    if (std::fabs(x) < FLOAT_EPSILON) return z > 0 ? 64 : 192;
    float t = std::atan2(z, x) * _invInter;
    if (t < 0) t += 256.0f;
    // Just below zero, adding 256 can round to 256, which wraps to 0 as a byte does.
    return static_cast<uint8_t>(Truncate(t) & 0xFF);
}

uint16_t MathUtil::CompressDir(Engine::Vector3 dir) {
    // Expects a unit vector. The test also catches a y slightly beyond 1, for which acos would
    // give NaN. Past it, +x gives polar step 63 and azimuth 0, so 63 * 256 = 16128.
    if (1.0f - std::fabs(dir.y) < FLOAT_EPSILON) return dir.y >= 0 ? 0 : 0x8000;
    const uint8_t low = CompressDirH(dir.x, dir.z);
    const auto high = static_cast<uint8_t>(Truncate(std::acos(dir.y) * _invInter) & 0xFF);
    return static_cast<uint16_t>(high * 256 + low);
}

Engine::Vector3 MathUtil::DecompressDirH(uint8_t b) {
    return {_cos()[b], 0.0f, _sin()[b]};
}

Engine::Vector3 MathUtil::DecompressDir(uint16_t code) {
    const uint8_t lo = code & 0xFF;
    const uint8_t hi = code >> 8;
    return {_cos()[lo] * _sin()[hi], _cos()[hi], _sin()[hi] * _sin()[lo]};
}

int32_t MathUtil::FloatToInt(float f) {
    // The nudge points away from zero: toward zero it would turn -2.0 into -1.
    if (IsIntegerValue(f)) f += std::copysign(0.00001f, f);
    return Truncate(f);
}

int32_t MathUtil::RoundToInt(float x) {
    // The small extra term lifts values a hair below a half: 2.499995 gives 3.
    return Truncate(x + 0.5f + 0.00001f);
}

int32_t MathUtil::Ceil(float f) {
    return IsIntegerValue(f) ? Truncate(f) : Engine::Mathf::CeilToInt(f);
}

int32_t MathUtil::Floor(float f) {
    return IsIntegerValue(f) ? Truncate(f) : Engine::Mathf::FloorToInt(f);
}

Engine::Vector3 MathUtil::DirToVector3(float angle) {
    const double a = DegreeToRadian(angle);
    // nearbyint rounds halves to even under the default rounding mode.
    const auto round6 = [](double v) { return static_cast<float>(std::nearbyint(v * 1e6) / 1e6); };
    return {round6(std::cos(a)), 0.0f, round6(std::sin(a))};
}

int32_t MathUtil::ConvertToInt32(float num) {
    // The product needs 64 bits: 300000 becomes 3000000000, which the clamp then limits to
    // 2147483647.
    const int64_t scaled = static_cast<int64_t>(Truncate(num)) * 10000;
    return static_cast<int32_t>(Engine::Mathf::Clamp<int64_t>(scaled, INT32_MIN, INT32_MAX));
}

int32_t MathUtil::MillisecondToHour(int64_t ms) {
    return static_cast<int32_t>(Engine::Mathf::Clamp<int64_t>(ms / 3600000, INT32_MIN, INT32_MAX));
}

int32_t MathUtil::HexChar2Int(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

float MathUtil::SymmetricRandom(std::mt19937& random) {
    // 32768 divides the 2^32 equally likely draws evenly, so the remainder below stays uniform.
    const uint32_t n = std::uniform_int_distribution<uint32_t>()(random);
    return 1073741824.0f + 256.0f * static_cast<float>(n % 32768) - 3.0f;
}

}  // namespace Kestrel
