/*
 * Runs a fade by calling the given setter once per frame. With seconds at zero the loop is
 * skipped, so nothing divides by it.
 */
#include "ui/text/screen/ScreenTextFade.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace Zeph::ScreenTextFade {

Engine::Routine Fade(std::function<void(float)> setAlpha, float from, float to, float seconds) {
    for (float t = 0; t < seconds; t += Engine::Time::DeltaTime()) {
        setAlpha(from + (to - from) * std::clamp(t / seconds, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
    setAlpha(to);
}

}  // namespace Zeph::ScreenTextFade
