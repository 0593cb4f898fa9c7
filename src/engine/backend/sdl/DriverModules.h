#pragma once

namespace Engine {

// Libraries that come and go with the window and its devices: the OpenGL driver with what it brings
// along (GL dispatch, GLX or EGL client, Mesa's shared code) and the device discovery the gamepads load.
// Unloaded with the last window or the gamepads, what they still hold reads as leaked at exit from code no
// longer mapped; kept loaded, it stays reachable, as while the game runs. Called once each is loaded.
void KeepDriverModulesLoaded();

}  // namespace Engine
