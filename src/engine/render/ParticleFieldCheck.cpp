/*
 * Returns corrected numbers for the caller to store back, and warns through Report the first time
 * a field name needs correcting. Values already in range return early, without touching the log
 * list.
 */
#include "engine/render/ParticleFieldCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

float ParticleFieldCheck::Range(const Component& owner, std::string_view field, float value, float min, float max) {
    if (value >= min && value <= max) return value;
    // std::clamp would hand NaN back unchanged, so it is replaced first: by 0, or by the end
    // nearest zero, such as 0.05 for a range of 0.05..3600.
    const float used = std::isnan(value) ? std::clamp(0.0f, min, max) : std::clamp(value, min, max);
    Report(owner, field, value, used);
    return used;
}

int32_t ParticleFieldCheck::Count(const Component& owner, std::string_view field, int32_t value, int32_t min,
                                  int32_t max) {
    if (value >= min && value <= max) return value;
    const int32_t used = std::clamp(value, min, max);
    Report(owner, field, value, used);
    return used;
}

Color ParticleFieldCheck::Channels(const Component& owner, std::string_view field, Color value) {
    // The channels share one field name, so a colour with several bad channels gives one warning.
    return {Range(owner, field, value.r, 0.0f, 1.0f), Range(owner, field, value.g, 0.0f, 1.0f),
            Range(owner, field, value.b, 0.0f, 1.0f), Range(owner, field, value.a, 0.0f, 1.0f)};
}

void ParticleFieldCheck::Report(const Component& owner, std::string_view field, double was, double used) {
    if (std::find(logged_.begin(), logged_.end(), field) != logged_.end()) return;
    // Just the view is stored, so the text behind `field` must outlive this object.
    logged_.push_back(field);
    Log::Warning(fmt::format("{} on \"{}\": {} {} is out of range, {} is used", className_,
                             owner.GetSceneObject().Name(), field, was, used));
}

}  // namespace Engine
