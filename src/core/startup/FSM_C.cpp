/*
 * Runs the state tree: update and postEvent ask the active states in order and pass the first
 * non-empty answer to translation, which climbs father names from the target to the nearest active
 * state and then swaps the branch below it. States must be added before a move names them or
 * climbs through them, and shutdown empties the chain for good.
 */
#include "core/startup/FSM_C.h"

#include <algorithm>

#include "diagnostics/KSLogger.h"

namespace Kestrel {

namespace {
const char* const kRoot = "root";
}

// The root is put in directly because addState would make it its own father. It starts out active,
// since translation needs a non-empty chain to climb to.
FSM_C::FSM_C() {
    auto root = std::make_shared<State_C>();
    root->name = kRoot;
    states[kRoot] = root;
    curr_state.push_back(std::move(root));
}

void FSM_C::addState(const std::string& state_name, std::shared_ptr<State_C> state,
                     const std::string& father_name) {
    state->constructed();
    state->name = state_name;
    state->father_name = father_name.empty() ? kRoot : father_name;
    // Lets a state find another active state by name; one that is not active comes back as null.
    state->getCurrState = [this](const std::string& name) { return selfGetCurrState(name); };
    states[state_name] = std::move(state);
}

void FSM_C::init(const std::string& state_name) {
    // An ordinary move from the root alone, so inactive fathers of the named state are started
    // before it.
    translation(state_name);
}

void FSM_C::update(float deltaTime) {
    // By index, holding each state: a state may post to this machine from its update.
    for (size_t i = 0; i < curr_state.size(); ++i) {
        const std::shared_ptr<State_C> state = curr_state[i];
        const std::string next = state->update(deltaTime);
        if (!next.empty()) {
            // At most one move per update: the chain has changed, so the index no longer fits it.
            translation(next);
            return;
        }
    }
}

void FSM_C::post(const std::string& msg) {
    postEvent(FSMEvent_C(msg));
}

void FSM_C::postEvent(const FSMEvent_C& evt) {
    for (size_t i = 0; i < curr_state.size(); ++i) {
        const std::shared_ptr<State_C> state = curr_state[i];
        std::string next = state->postPublicEvent(evt);
        // Asked only when postPublicEvent named no target, so the public handler takes precedence
        // within each state.
        if (next.empty()) next = state->postEvent(evt);
        if (!next.empty()) {
            translation(next);
            return;
        }
    }
}

int FSM_C::FindActive(const State_C* state) const {
    for (int i = static_cast<int>(curr_state.size()) - 1; i >= 0; --i)
        if (curr_state[i].get() == state) return i;
    return -1;
}

void FSM_C::translation(const std::string& name) {
    const auto found = states.find(name);
    // An unknown name is ignored without a log; the chain is empty only after shutdown.
    if (found == states.end() || curr_state.empty()) return;
    const std::shared_ptr<State_C> target = found->second;
    // A move to the current leaf restarts that state alone and leaves its fathers running.
    if (curr_state.back() == target) {
        target->over();
        target->start();
        return;
    }

    // Local, not kept: a start or over may itself move the machine.
    std::vector<std::shared_ptr<State_C>> state_list;
    std::shared_ptr<State_C> s = target;
    // A target that is already active skips the climb, leaving state_list empty: the move then
    // only ends the states below it.
    int ancestor = FindActive(s.get());
    while (ancestor < 0) {
        // Inserting at the front turns the upward climb into father-before-child order for the
        // starts.
        state_list.insert(state_list.begin(), s);
        if (s->father_name.empty()) return;  // outside the root's tree: nothing changes
        const auto father = states.find(s->father_name);
        // A father that is no state, or a loop of fathers, would otherwise end the walk in a crash or
        // never end it; the move is dropped instead.
        if (father == states.end() ||
            std::find(state_list.begin(), state_list.end(), father->second) != state_list.end()) {
            KSLogger::LogError("FSM_C: no way from the active states to \"" + name + "\" (father \"" +
                               s->father_name + "\" of \"" + s->name + "\")");
            return;
        }
        s = father->second;
        ancestor = FindActive(s.get());
    }

    // With root, A, B active and C under A as the target, ancestor is 1: root and A are kept,
    // leaving holds B, and state_list holds C.
    std::vector<std::shared_ptr<State_C>> newCurrState(curr_state.begin(), curr_state.begin() + ancestor + 1);
    const std::vector<std::shared_ptr<State_C>> leaving(curr_state.rbegin(),
                                                        curr_state.rend() - (ancestor + 1));
    // The old chain stays in curr_state until all calls are done, so a lookup by name from over or
    // start still sees the states being left.
    for (const auto& ended : leaving) ended->over();
    for (const auto& started : state_list) {
        started->start();
        newCurrState.push_back(started);
    }
    curr_state = std::move(newCurrState);
}

State_C* FSM_C::selfGetCurrState(const std::string& name) const {
    // The pointer is borrowed; the caller gets no share in the state's lifetime.
    for (const auto& state : curr_state)
        if (state->name == name) return state.get();
    return nullptr;
}

void FSM_C::shutdown() {
    // The chain is emptied before the calls, so a state that tries to move the machine from its
    // over finds no active state and translation returns at once.
    const std::vector<std::shared_ptr<State_C>> chain = std::move(curr_state);
    curr_state.clear();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->over();
}

}  // namespace Kestrel
