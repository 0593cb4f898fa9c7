#pragma once
// The framework's camera hub. The game's scenes drive their camera through the scene camera manager, so
// nothing here moves a camera: the hub only answers the framework's drag and zoom notifications, which
// nothing in the game sends.

#include "core/loop/GameSubSystem.h"
#include "core/util/SingletonNewFirst.h"

namespace Kestrel {

class CamCtrlSystem final : public SingletonNewFirst<CamCtrlSystem>, public GameSubSystem {
public:
    static constexpr const char* CAM_ROTATE = "CAM_ROTATE";
    static constexpr const char* CAM_ZOOMING = "CAM_ZOOMING";
    static constexpr const char* CAM_ROTATE_END = "CAM_ROTATE_END";
    static constexpr const char* CAM_ROTATE_BEGIN = "CAM_ROTATE_BEGIN";

    // Register and remove the four commands on the game's facade, when there is one.
    void init() override;
    void shutdown() override;

    // While the player drags to rotate the camera.
    bool IsDragging = false;
};

}  // namespace Kestrel
