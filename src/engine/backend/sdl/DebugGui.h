#pragma once
// The immediate-mode debug GUI: every frame the components' debug-GUI pass builds it, and it is drawn
// last, over the game.

#include <SDL.h>

#include <memory>

#include "engine/render/DebugGuiBuilder.h"

namespace Engine {

class World;

class DebugGui final : public DebugGuiBuilder {
public:
    // Needs the window's GL context current.
    DebugGui(SDL_Window* window, SDL_GLContext context);
    ~DebugGui() override;
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    void Handle(const SDL_Event& event);
    void Draw(World& world);
    // An item of the last frame built is hovered or active.
    bool HasHotControl() const;

    bool Begin(std::string_view title) override;
    void End() override;
    void Text(std::string_view text) override;
    bool Checkbox(std::string_view label, bool& value) override;
    bool SliderFloat(std::string_view label, float& value, float min, float max) override;
    bool Combo(std::string_view label, int& index, const std::vector<std::string>& items) override;

private:
    bool input_ = false;
    bool drawing_ = false;
};

}  // namespace Engine
