#include "core/startup/SendMsgToGameLogicCommand.h"

#include <string>
#include <utility>

#include "core/loop/Game.h"
#include "core/startup/GameLogic.h"

namespace Zeph {

void SendMsgToGameLogicCommand::Execute(const Engine::Notification& notification) {
    Kestrel::Game* game = Kestrel::Game::Get();
    Kestrel::GameLogic* logic = game ? game->findObject<Kestrel::GameLogic>() : nullptr;
    if (!logic) return;
    // A sender may post a literal as well as a string; any other body posts an empty message.
    std::string msg;
    if (const auto* text = notification.BodyAs<std::string>())
        msg = *text;
    else if (const auto* literal = notification.BodyAs<const char*>(); literal && *literal)
        msg = *literal;
    logic->postEvt(Kestrel::FSMEvent_C(std::move(msg)));
}

}  // namespace Zeph
