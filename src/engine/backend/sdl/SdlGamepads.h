#pragma once
// The game controllers SDL opens through its mapping database, plugged and unplugged while running. The
// one used last (a button pressed or an axis moved off its rest) is the one read; when it is unplugged
// the gamepad reads idle until another is used.

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/input/DeviceRequests.h"
#include "engine/input/GamepadState.h"

namespace Engine {

class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    void BeginFrame() { state_.buttons.ClearEdges(); }
    void Handle(const SDL_Event& event);
    const GamepadState& State() const { return state_; }
    void Rumble(const RumbleRequest& request);

private:
    struct Closer {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };
    using Pad = std::unique_ptr<SDL_GameController, Closer>;

    void Open(int deviceIndex);
    void Use(SDL_JoystickID id);
    void ReadAxes();

    std::unordered_map<SDL_JoystickID, Pad> pads_;
    SDL_JoystickID active_ = -1;
    GamepadState state_;
};

}  // namespace Engine
