#pragma once
// Keyboard, mouse, touch and typed text from SDL's events, gathered into the state of one frame. Window
// points become drawable pixels with the origin at the bottom left, as the engine counts them.

#include <SDL.h>

#include <vector>

#include "engine/input/InputState.h"

namespace Engine {

// How window points map to drawable pixels (they differ on high-density displays).
struct PointToPixel {
    float scaleX = 1;
    float scaleY = 1;
    float pixelHeight = 0;
    Vector2 Map(float x, float y) const { return {x * scaleX, pixelHeight - y * scaleY}; }
};

class SdlInput {
public:
    // Before the frame's events: edges, wheel and text start afresh, lifted fingers go, the others rest.
    void BeginFrame();
    void Handle(const SDL_Event& event, const PointToPixel& mapping, Vector2 pixels);
    // Everything but the gamepad, which stays idle.
    void Fill(InputState& state) const;

private:
    struct Finger {
        SDL_FingerID sdl;
        Touch touch;
        Vector2 landed;  // where it was at the start of the frame, for the frame's movement
        bool lifted;     // lifted in the frame it landed: ends in the next
    };
    Finger* FindFinger(SDL_FingerID id);
    int FreeFingerId() const;

    InputState state_;
    std::vector<Finger> fingers_;
};

}  // namespace Engine
