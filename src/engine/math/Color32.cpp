/*
 * Narrows float colours to bytes, one channel at a time.
 */
#include "engine/math/Color32.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the cast in range; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace Engine
