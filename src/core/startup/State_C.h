#pragma once
// Base of every state of an FSM_C. A state answers each frame (and each event) with the name of the
// state to go to, or the empty string to stay.

#include <functional>
#include <string>

#include "core/startup/FSMEvent_C.h"

namespace Kestrel {

class State_C {
public:
    // The active state of a name in the owning machine, or null.
    using GetCurrState = std::function<State_C*(const std::string&)>;

    virtual ~State_C() = default;

    virtual void constructed() {}
    virtual std::string update(float /*deltaTime*/) { return {}; }
    virtual void start() {}
    virtual void over() {}
    virtual std::string postPublicEvent(const FSMEvent_C& /*evt*/) { return {}; }
    virtual std::string postEvent(const FSMEvent_C& /*evt*/) { return {}; }

    // Set by the machine when the state is added.
    std::string name;
    std::string father_name;
    GetCurrState getCurrState;
};

}  // namespace Kestrel
