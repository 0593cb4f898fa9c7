#pragma once
// One finger on the touch surface, as seen in one frame.

#include "engine/math/Vector2.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    // Pixels, origin bottom-left.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0;
};

}  // namespace Engine
