#pragma once
// A handler made afresh for each notification of the name it is registered under.

#include "engine/notify/Notification.h"

#include <functional>
#include <memory>

namespace Engine {

class Command {
public:
    virtual ~Command() = default;
    virtual void Execute(const Notification& notification) = 0;
};

using CommandFactory = std::function<std::unique_ptr<Command>()>;

}  // namespace Engine
