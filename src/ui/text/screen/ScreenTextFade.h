#pragma once
// The whole-text fades of the single-text screen renderings, per frame in game time.

#include <functional>

#include "engine/routine/Routine.h"

namespace Zeph::ScreenTextFade {

// Alpha from `from` to `to` over `seconds`, then exactly `to`.
Engine::Routine Fade(std::function<void(float)> setAlpha, float from, float to, float seconds);

}  // namespace Zeph::ScreenTextFade
