#pragma once
// Runs for every "LANGUAGE_SET" notification: its body, a language, becomes the current language. A body
// that is no language changes nothing.

#include "engine/notify/Command.h"

namespace Zeph {

class LocalizationServiceCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification& notification) override;
};

}  // namespace Zeph
