#pragma once
// A message posted to a state machine; the states decide whether it moves the machine.

#include <string>
#include <utility>

namespace Kestrel {

class FSMEvent_C {
public:
    FSMEvent_C() = default;
    explicit FSMEvent_C(std::string message) : msg(std::move(message)) {}

    std::string msg;
};

}  // namespace Kestrel
