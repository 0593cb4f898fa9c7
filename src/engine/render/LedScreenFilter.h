#pragma once
// A camera filter that makes the picture look like a television's LED screen: the frame is shown in
// square lamps of `size` pixels, each lit in one colour, with a dark scan line under every row of lamps
// and a fainter gap between columns; `fade` blends that look over the plain frame (0 none, 1 fully).
// The windowed backend draws every enabled filter over the finished frame, under the debug GUI;
// headless, only the values are kept.

#include "engine/scene/Component.h"

namespace Engine {

class LedScreenFilter : public Component {
public:
    float fade = 0;
    float size = 0;  // pixels; below 2 there is no gap to show and the frame stays as it is
};

}  // namespace Engine
