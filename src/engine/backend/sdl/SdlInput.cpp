/*
 * Turns SDL's keyboard, mouse, text and touch events into the input of one frame. BeginFrame has
 * to run before the frame's events: it drops what lasts a single frame and keeps held keys and
 * resting fingers. Handle then works each event in, and Fill copies the result out without
 * changing it. Fingers live in fingers_, matched by SDL's id, and reach the touches only in Fill.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <algorithm>

#include "engine/backend/sdl/SdlKeyMap.h"

namespace Engine {

void SdlInput::BeginFrame() {
    state_.keys.ClearEdges();
    state_.mouseScrollDelta = {};
    state_.inputString.clear();
    // Fingers that ended were reported for one frame and go now. This must precede the loop below,
    // which marks lifted fingers as Ended; the other way round they would vanish before anyone saw
    // them end.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
        f.touch.phase = f.lifted ? TouchPhase::Ended : TouchPhase::Stationary;
        f.lifted = false;
        f.touch.deltaPosition = {};
        f.landed = f.touch.position;
    }
}

SdlInput::Finger* SdlInput::FindFinger(SDL_FingerID id) {
    const auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.sdl == id; });
    // The pointer leads into fingers_ and is good only until a finger is added or removed.
    return it == fingers_.end() ? nullptr : &*it;
}

// The smallest number no finger on the surface holds, as fingers are numbered on phones.
int SdlInput::FreeFingerId() const {
    // With 0 and 2 taken the result is 1, so a number comes back into use once its finger is gone.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.touch.fingerId == id; }))
        ++id;
    return id;
}

void SdlInput::Handle(const SDL_Event& event, const PointToPixel& mapping, Vector2 pixels) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The repeats SDL sends while a key is held are skipped, so holding a key counts as
            // one press.
            if (event.key.repeat) break;
            const auto key = KeyFromSdl(event.key.keysym.sym);
            if (!key) break;
            if (event.type == SDL_KEYDOWN)
                state_.keys.Press(static_cast<size_t>(*key));
            else
                state_.keys.Release(static_cast<size_t>(*key));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto key = MouseButtonFromSdl(event.button.button);
            // The position is taken before the button is checked, so a click with a button the
            // engine lacks still moves the mouse.
            state_.mousePosition =
                mapping.Map(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (!key) break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                state_.keys.Press(static_cast<size_t>(*key));
            else
                state_.keys.Release(static_cast<size_t>(*key));
            break;
        }
        case SDL_MOUSEMOTION:
            state_.mousePosition =
                mapping.Map(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its amounts with the opposite sign, which is undone here.
            // Several wheel events in one frame add up.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            state_.mouseScrollDelta =
                state_.mouseScrollDelta + Vector2{event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            break;
        }
        case SDL_TEXTINPUT:
            state_.inputString += event.text.text;
            break;
        case SDL_FINGERDOWN: {
            if (FindFinger(event.tfinger.fingerId)) break;
            Finger f{event.tfinger.fingerId, {}, {}, false};
            f.touch.fingerId = FreeFingerId();
            // SDL gives touch positions as fractions of the window with y down. On 800 by 600
            // pixels, (0.25, 0.25) becomes (200, 450).
            f.touch.position = {event.tfinger.x * pixels.x, (1.0f - event.tfinger.y) * pixels.y};
            f.touch.phase = TouchPhase::Began;
            f.touch.tapCount = 1;
            f.landed = f.touch.position;
            fingers_.push_back(f);
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Finger* f = FindFinger(event.tfinger.fingerId);
            if (!f) break;
            f->touch.position = {event.tfinger.x * pixels.x, (1.0f - event.tfinger.y) * pixels.y};
            // Measured from the start of the frame, not from the last event: moving from x 100 to
            // 104 and on to 110 in one frame gives 10, not 6. A finger that moves in its first
            // frame stays Began.
            f->touch.deltaPosition = f->touch.position - f->landed;
            // A finger that lands and lifts in one frame is seen landing; it lifts the frame after.
            if (event.type == SDL_FINGERUP && f->touch.phase == TouchPhase::Began)
                f->lifted = true;
            else if (event.type == SDL_FINGERUP)
                f->touch.phase = TouchPhase::Ended;
            else if (f->touch.phase != TouchPhase::Began)
                f->touch.phase = TouchPhase::Moved;
            break;
        }
        default:
            break;
    }
}

void SdlInput::Fill(InputState& state) const {
    state = state_;
    state.mousePresent = true;
    state.touchScreen = SDL_GetNumTouchDevices() > 0;
    // The touches follow the order in which the fingers landed, as new ones are added at the end
    // and removal keeps the order.
    state.touches.clear();
    for (const Finger& f : fingers_) state.touches.push_back(f.touch);
}

}  // namespace Engine
