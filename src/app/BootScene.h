#pragma once

namespace Engine {
class Runtime;
}

namespace App {

inline constexpr const char* kBootScene = "boot";

// Registers the first scene of the game, built in code: the parents of sound sources and pooled
// objects, and the game's entry object, which creates the game.
void RegisterBootScene(Engine::Runtime& runtime);

}  // namespace App
