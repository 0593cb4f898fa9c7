#pragma once
// Lets the drawn camera trail the rig root at a rate of ten per second instead of sitting on it.

#include "world/camera/CameraComponent.h"

namespace Kestrel {

class CameraSmoothComponent final : public CameraComponent {
public:
    // Steps by the engine's frame time; the milliseconds are not used.
    void Tick(uint32_t ms) override;
};

}  // namespace Kestrel
