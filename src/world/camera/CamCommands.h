#pragma once
// The four notification commands of the camera hub: the drag flag on begin and end, and drag and zoom
// amounts turned into camera messages for the hub registered in the game loop.

#include "engine/notify/Command.h"

namespace Kestrel {

class CamRotateBeginCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification& n) override;
};

class CamRotateEndCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification& n) override;
};

// Body: two floats, the drag in pixels.
class CamRotateCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification& n) override;
};

// Body: one float, the zoom amount.
class CamZoomingCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification& n) override;
};

// On the game's facade, when there is one, in the order "CAM_ROTATE", "CAM_ZOOMING", "CAM_ROTATE_END",
// "CAM_ROTATE_BEGIN".
void RegisterCamCommands();
void RemoveCamCommands();

}  // namespace Kestrel
