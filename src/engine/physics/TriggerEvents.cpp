/*
 * Hands queued trigger events to the components on both sides, oldest first.
 */
#include "engine/physics/TriggerEvents.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ObjectCalls.h"

namespace Engine {

void TriggerEvents::Deliver() {
    if (delivering_) return;
    delivering_ = true;
    // By index, and with each event copied, because callbacks can queue more and make the vector
    // move its storage.
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Event e = queue_[i];
        Tell(*e.a, *e.b, e.enter);
        Tell(*e.b, *e.a, e.enter);
    }
    queue_.clear();
    delivering_ = false;
}

void TriggerEvents::Tell(Collider& self, Collider& other, bool enter) {
    TellComponents(self.GetSceneObject(), [&](Component& c) {
        if (enter)
            c.OnTriggerEnter(other);
        else
            c.OnTriggerExit(other);
    });
}

}  // namespace Engine
