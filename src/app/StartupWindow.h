#pragma once
// Gives the window the settings save's mode and size, once, on the first frame the save has loaded; then
// goes. Lives on an object of its own, kept across scene loads.

#include <optional>

#include "engine/runtime/Platform.h"
#include "engine/scene/Component.h"

namespace Engine {
class World;
}

namespace App {

class StartupWindow final : public Engine::Component {
public:
    void OnFrame() override;
};

void CreateStartupWindow(Engine::World& world);

// The window a new settings record asks for. The window opens so, and the start-up, which reads the
// screen before the save has loaded, already sees the size a first run keeps.
struct WindowChoice {
    std::optional<Engine::WindowMode> mode;
    std::optional<Engine::Resolution> size;
};
WindowChoice NewSettingsWindow();

}  // namespace App
