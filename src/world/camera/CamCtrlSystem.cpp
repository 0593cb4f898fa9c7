#include "world/camera/CamCtrlSystem.h"

#include <functional>
#include <memory>
#include <utility>

#include "core/loop/Game.h"
#include "engine/notify/Command.h"

namespace Kestrel {

namespace {

class CamCommand final : public Engine::Command {
public:
    explicit CamCommand(std::function<void()> action) : action_(std::move(action)) {}
    void Execute(const Engine::Notification&) override { action_(); }

private:
    std::function<void()> action_;
};

void SetDragging(bool dragging) {
    if (CamCtrlSystem::haveInstance()) CamCtrlSystem::Get().IsDragging = dragging;
}

// Rotating and zooming steer a camera controller; no scene of the game makes one current.
void Steer() {}

}  // namespace

void CamCtrlSystem::init() {
    Game* game = Game::Get();
    if (!game) return;
    const auto command = [](std::function<void()> action) {
        return [action] { return std::make_unique<CamCommand>(action); };
    };
    game->RegisterCommand(CAM_ROTATE, command(Steer));
    game->RegisterCommand(CAM_ZOOMING, command(Steer));
    game->RegisterCommand(CAM_ROTATE_END, command([] { SetDragging(false); }));
    game->RegisterCommand(CAM_ROTATE_BEGIN, command([] { SetDragging(true); }));
}

void CamCtrlSystem::shutdown() {
    Game* game = Game::Get();
    if (!game) return;
    for (const char* name : {CAM_ROTATE, CAM_ZOOMING, CAM_ROTATE_END, CAM_ROTATE_BEGIN})
        game->RemoveCommand(name);
}

}  // namespace Kestrel
