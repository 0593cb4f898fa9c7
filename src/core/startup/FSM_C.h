#pragma once
// A hierarchical state machine. States form a tree by their father names under the state "root"; one
// chain from the root to a leaf is active. Each update asks the chain, root first, where to go; the
// first answer moves the machine, ending the states below the deepest shared state and starting the
// new ones top-down. Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/startup/FSMEvent_C.h"
#include "core/startup/State_C.h"

namespace Kestrel {

class FSM_C {
public:
    FSM_C();
    // States hold a function back into the machine, so it stays where it was made.
    FSM_C(const FSM_C&) = delete;
    FSM_C& operator=(const FSM_C&) = delete;

    // Replaces a state of the same name; an empty father name means "root". The father need not be
    // added yet.
    void addState(const std::string& state_name, std::shared_ptr<State_C> state,
                  const std::string& father_name);
    void init(const std::string& state_name);
    void update(float deltaTime);
    void post(const std::string& msg);
    void postEvent(const FSMEvent_C& evt);
    void translation(const std::string& name);
    State_C* selfGetCurrState(const std::string& name) const;
    // Ends every active state, leaf first; the machine moves no more afterwards.
    void shutdown();

private:
    // Index in the active chain of the state, searched from the leaf; -1 when it is not active.
    int FindActive(const State_C* state) const;

    // Shared so that a state replaced by addState while active lives on until it leaves the chain.
    std::unordered_map<std::string, std::shared_ptr<State_C>> states;
    std::vector<std::shared_ptr<State_C>> curr_state;
};

}  // namespace Kestrel
