#pragma once
// The commands the panel service registers with the facade. Only the float text does anything: the
// global tip notification of the socket client and the network notices are taken and dropped.

#include "engine/notify/Command.h"

namespace Zeph {

class ShowGlobalTipCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification&) override {}
};

// The body, a text, as a float text in blue.
class ShowFloatTextCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification& notification) override;
};

class NetConnectionShowCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification&) override {}
};

class NetConnectionHideCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification&) override {}
};

class NetNewsSendCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification&) override {}
};

class NetNewsReceiveCommand final : public Engine::Command {
public:
    void Execute(const Engine::Notification&) override {}
};

}  // namespace Zeph
