#pragma once
// The mouse standing in for a finger, so that touch controls can be played on a desktop: the left button
// and the pointer become the first touch (finger 0), and the frame then reads as a touch device's, with
// no mouse and no left button. A press and release that fell between two frames lands in one frame and
// lifts in the next, as a quick tap on a screen does.

#include "engine/input/InputState.h"

namespace Engine {

class MouseFinger {
public:
    // Turns this frame's mouse into the finger; call once a frame, in frame order.
    void Apply(InputState& state);

private:
    bool down_ = false;
    bool liftNext_ = false;
    Vector2 last_;
};

}  // namespace Engine
