#pragma once
// What the game asks of the devices; the backend reads these and applies them.

#include "engine/math/Vector2.h"

#include <string>

namespace Engine {

enum class CursorLockMode { None, Locked, Confined };

struct CursorSettings {
    bool visible = true;
    CursorLockMode lockMode = CursorLockMode::None;
    // A cursor picture by asset name; empty for the system's arrow.
    std::string image;
    // The picture's click point, in its pixels from the top-left.
    Vector2 hotspot;

    bool operator==(const CursorSettings&) const = default;
};

// Motor intensities 0 to 1 for the heavy (low) and light (high) motors; lasts durationSeconds, an
// infinite duration until the next request. A request of zeros stops the motors.
struct RumbleRequest {
    float low = 0.0f;
    float high = 0.0f;
    float durationSeconds = 0.0f;
};

}  // namespace Engine
