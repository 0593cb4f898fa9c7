#pragma once
// The immediate-mode debug GUI: every frame the components' debug-GUI pass builds it, and it is drawn
// last, over the game.

#include <SDL.h>

#include <memory>

namespace Engine {

class World;

class DebugGui {
public:
    // Needs the window's GL context current.
    DebugGui(SDL_Window* window, SDL_GLContext context);
    ~DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    void Handle(const SDL_Event& event);
    void Draw(World& world);
    // An item of the last frame built is hovered or active.
    bool HasHotControl() const;

private:
    bool input_ = false;
    bool drawing_ = false;
};

}  // namespace Engine
