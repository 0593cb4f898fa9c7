/*
 * Pulls stored settings back into range in place and reports whether anything moved. Each helper
 * returns false without logging when the value already fits, so a valid file passes through
 * unchanged.
 */
#include "data/saves/SettingsRange.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace Zeph {

namespace {

constexpr int32_t kLastLanguage = 12;

// Compares as integers, because a stored enum may hold a number without an enumerator. A language
// of 15 becomes 12 and one of -1 becomes 0.
template <class E>
bool ClampEnum(E& value, int32_t low, int32_t high, const char* name) {
    const auto stored = static_cast<int32_t>(value);
    const int32_t kept = std::clamp(stored, low, high);
    if (kept == stored) return false;
    Engine::Log::Warning(std::string("设置超出范围：") + name + " " + std::to_string(stored) + " → " +
                         std::to_string(kept));
    value = static_cast<E>(kept);
    return true;
}

// A volume of 1.5 becomes 1. The NaN test has to come first, because std::clamp would hand NaN
// back unchanged.
bool ClampVolume(float& value, const char* name) {
    // A volume that is no number at all has no nearest value; it takes the new player's.
    const float kept = std::isnan(value) ? 0.5f : std::clamp(value, 0.0f, 1.0f);
    if (kept == value) return false;
    Engine::Log::Warning(std::string("设置超出范围：") + name + " " + std::to_string(value) + " → " +
                         std::to_string(kept));
    value = kept;
    return true;
}

}  // namespace

bool ClampSettings(SystemSave& save) {
    // The results are joined with |= and not ||, which would skip the remaining clamps after the
    // first change.
    bool changed = ClampEnum(save.windowMode, static_cast<int32_t>(EWindowMode::全屏模式),
                             static_cast<int32_t>(EWindowMode::无边框窗口模式), "windowMode");
    changed |= ClampEnum(save.windowSize, static_cast<int32_t>(EWindowSize::W1280x720),
                         static_cast<int32_t>(EWindowSize::W2560x1440), "windowSize");
    changed |= ClampEnum(save.language, 0, kLastLanguage, "language");
    changed |= ClampVolume(save.volumeBgm, "volumeBgm");
    changed |= ClampVolume(save.volumeDialog, "volumeDialog");
    changed |= ClampVolume(save.volumeEffect, "volumeEffect");
    return changed;
}

}  // namespace Zeph
