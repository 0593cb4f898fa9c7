#pragma once
// Hands the text body of a notification to the game's state machine as an event.

#include "engine/notify/Command.h"

namespace Zeph {

class SendMsgToGameLogicCommand : public Engine::Command {
public:
    void Execute(const Engine::Notification& notification) override;
};

}  // namespace Zeph
