/*
 * Carries drag and zoom notifications to the camera hub. Begin and end set a flag on the hub
 * singleton, while rotate and zoom pack their floats into a KSMsg for the hub found in the game
 * loop. The hub's init registers the commands and its shutdown removes them.
 */
#include "world/camera/CamCommands.h"

#include <memory>
#include <vector>

#include "core/loop/Game.h"
#include "core/util/MathUtil.h"
#include "world/camera/CamCtrlSystem.h"
#include "world/camera/KSMsgType.h"

namespace Kestrel {

namespace {

void SetDragging(bool dragging) {
    // The instance check comes first, so Get is called only when a hub already exists.
    if (CamCtrlSystem::haveInstance()) CamCtrlSystem::Get().IsDragging = dragging;
}

// Only a hub added to the game loop hears drags and zooms.
CamCtrlSystem* RegisteredHub() {
    Game* game = Game::Get();
    return game ? game->findObject<CamCtrlSystem>() : nullptr;
}

template <class C>
Engine::CommandFactory Factory() {
    // Each call of the factory makes a new command object, owned by whoever called it.
    return [] { return std::make_unique<C>(); };
}

}  // namespace

void CamRotateBeginCommand::Execute(const Engine::Notification&) {
    SetDragging(true);
}

void CamRotateEndCommand::Execute(const Engine::Notification&) {
    SetDragging(false);
}

void CamRotateCommand::Execute(const Engine::Notification& n) {
    const auto* drag = n.BodyAs<std::vector<float>>();
    CamCtrlSystem* hub = RegisteredHub();
    // A null body or fewer than two floats drops the drag; floats after the second are ignored.
    if (!hub || !drag || drag->size() < 2) return;
    KSMsg msg;
    msg.id = KSMsgType::MSG_CAM_ROTATE;
    // Both amounts travel in FloatToFix16's form, so whoever reads the message must convert them
    // back.
    msg.param1 = MathUtil::FloatToFix16((*drag)[0]);
    msg.param2 = MathUtil::FloatToFix16((*drag)[1]);
    hub->ProcessMessage(msg);
}

void CamZoomingCommand::Execute(const Engine::Notification& n) {
    const auto* amount = n.BodyAs<float>();
    CamCtrlSystem* hub = RegisteredHub();
    if (!hub || !amount) return;
    KSMsg msg;
    msg.id = KSMsgType::MSG_CAM_ZOOMING;
    msg.param1 = MathUtil::FloatToFix16(*amount);
    hub->ProcessMessage(msg);
}

void RegisterCamCommands() {
    Game* game = Game::Get();
    if (!game) return;
    game->RegisterCommand(CamCtrlSystem::CAM_ROTATE, Factory<CamRotateCommand>());
    game->RegisterCommand(CamCtrlSystem::CAM_ZOOMING, Factory<CamZoomingCommand>());
    game->RegisterCommand(CamCtrlSystem::CAM_ROTATE_END, Factory<CamRotateEndCommand>());
    game->RegisterCommand(CamCtrlSystem::CAM_ROTATE_BEGIN, Factory<CamRotateBeginCommand>());
}

void RemoveCamCommands() {
    Game* game = Game::Get();
    if (!game) return;
    // These must stay the same names that RegisterCamCommands uses; one left out here would remain
    // registered after the hub shuts down.
    for (const char* name : {CamCtrlSystem::CAM_ROTATE, CamCtrlSystem::CAM_ZOOMING,
                             CamCtrlSystem::CAM_ROTATE_END, CamCtrlSystem::CAM_ROTATE_BEGIN})
        game->RemoveCommand(name);
}

}  // namespace Kestrel
