#pragma once
// The icon shown over a character, object or door the player may interact with: it knows the event of
// the task it runs and whether it is focused or under way.

#include <memory>

#include "engine/scene/Component.h"
#include "story/tasks/PlayerEvent.h"

namespace Zeph {

class InteractiveEvent : public Engine::Component {
public:
    // Focused or not.
    virtual void SetExecutable(bool flag) { isExecutable = flag; }
    // Starts the icon's walk-up; the plain icon has none.
    virtual void Trigger() {}
    // The icon goes away; the plain icon runs no event.
    virtual void Exit(bool executeEvent);

    std::shared_ptr<PlayerEvent> pe;
    bool isExecuting = false;
    bool isExecutable = false;
};

}  // namespace Zeph
