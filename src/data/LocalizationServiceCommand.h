#pragma once
// Runs for every "LANGUAGE_SET" notification.

#include "engine/notify/Command.h"

namespace Zeph {

class LocalizationServiceCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification&) override {}
};

}  // namespace Zeph
