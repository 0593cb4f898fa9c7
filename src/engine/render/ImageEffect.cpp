/*
 * Advances each effect's clock and holds its settings in range.
 */
#include "engine/render/ImageEffect.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

void ImageEffect::OnFrame() {
    KeepInRange();
    elapsed_ += Time::DeltaTime();
}

void ImageEffect::Clamp(const char* field, float& value, float low, float high) {
    // NaN fails both comparisons, so it goes on to be replaced; 12 in a range of 0..10 becomes 10.
    if (value >= low && value <= high) return;
    const float held = std::isnan(value) || value < low ? low : high;
    // insert reports true just the first time a field is added, which limits the warning.
    if (warned_.insert(field).second)
        Log::Warning(
            fmt::format("{}: {} {} is outside {}..{}, using {}", name_, field, value, low, high, held));
    value = held;
}

}  // namespace Engine
