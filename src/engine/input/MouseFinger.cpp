/*
 * Rewrites a frame's state so that the left mouse button and pointer appear as its one touch. The
 * button's state is read and then cleared, and the touch phase follows from it and from what
 * earlier frames left in the members.
 */
#include "engine/input/MouseFinger.h"

namespace Engine {

void MouseFinger::Apply(InputState& state) {
    const auto left = static_cast<std::size_t>(KeyCode::Mouse0);
    const bool held = state.keys.held.test(left);
    // The button is up now but went down since the last frame.
    const bool tapped = !held && state.keys.wentDown.test(left);
    state.keys.held.reset(left);
    state.keys.wentDown.reset(left);
    state.keys.wentUp.reset(left);
    state.mousePresent = false;

    const Vector2 at = state.mousePosition;
    Touch finger;
    finger.fingerId = 0;
    finger.position = at;
    finger.tapCount = 1;
    // The tap lifts where it landed, whatever the pointer did since.
    if (liftNext_) {
        liftNext_ = false;
        finger.phase = TouchPhase::Ended;
        finger.position = last_;
    } else if (held || tapped) {
        // Phase and delta need down_ and last_ from the previous frame, so both are updated only
        // afterwards.
        finger.phase = !down_ ? TouchPhase::Began : at == last_ ? TouchPhase::Stationary : TouchPhase::Moved;
        finger.deltaPosition = down_ ? at - last_ : Vector2::Zero();
        liftNext_ = tapped;
        down_ = held;
        last_ = at;
    } else if (down_) {
        down_ = false;
        finger.phase = TouchPhase::Ended;
        finger.deltaPosition = at - last_;
    } else {
        state.touches.clear();
        return;
    }
    state.touches.assign(1, finger);
}

}  // namespace Engine
