#pragma once
// The screen size a screen adapter last fitted its widget to.

#include "core/util/ZephHelper.h"

namespace Zeph {

// True when the screen now has another size than the recorded pair, which then takes it. A screen
// without area (a minimised window) is not taken: the widget keeps its fit until the next real size.
inline bool TakeScreenSize(float& lastScreenWidth, float& lastScreenHeight) {
    const Engine::Vector2 screen = ZephHelper::GetScreenSize();
    if (screen.x <= 0 || screen.y <= 0 || (screen.x == lastScreenWidth && screen.y == lastScreenHeight))
        return false;
    lastScreenWidth = screen.x;
    lastScreenHeight = screen.y;
    return true;
}

}  // namespace Zeph
