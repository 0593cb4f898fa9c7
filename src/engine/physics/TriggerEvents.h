#pragma once
// Trigger contacts that began or ended, told to the components of both objects in the order they
// happened; of the two, the side whose change (a move, a new shape, going away) made the event hears first.
// Events are told before the call that made them returns (a physics step, a collider going away), so every
// collider they name is still in memory.

#include <vector>

namespace Engine {

class Collider;

class TriggerEvents {
public:
    void Enter(Collider& a, Collider& b) { queue_.push_back({&a, &b, true}); }
    void Exit(Collider& a, Collider& b) { queue_.push_back({&a, &b, false}); }
    // Tells what is queued. Events that callbacks cause meanwhile (a collider disabled on contact) join
    // the same pass, after the ones before them.
    void Deliver();

private:
    struct Event {
        Collider* a;
        Collider* b;
        bool enter;
    };
    static void Tell(Collider& self, Collider& other, bool enter);

    std::vector<Event> queue_;
    bool delivering_ = false;
};

}  // namespace Engine
