#pragma once
// The mouse cursor as the game asks for it: shown or hidden, locked or confined to the window, and a
// picture from the assets with its click point. Changes are applied when the settings change.

#include <SDL.h>

#include <memory>

#include "engine/input/DeviceRequests.h"

namespace Engine {

class SdlCursor {
public:
    explicit SdlCursor(SDL_Window* window) : window_(window) {}
    ~SdlCursor();
    SdlCursor(const SdlCursor&) = delete;
    SdlCursor& operator=(const SdlCursor&) = delete;

    void Apply(const CursorSettings& settings);

private:
    void SetPicture(const CursorSettings& settings);

    SDL_Window* window_;
    CursorSettings applied_;
    SDL_Cursor* picture_ = nullptr;
};

}  // namespace Engine
