#pragma once
// The icon shown over a character, object or door the player may interact with: it knows the trigger
// that made it and the event of the task it runs, whether it is focused or under way, and walks the
// player up to its target before the event fires.

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "story/tasks/PlayerEvent.h"

namespace Engine {
class SpriteRenderer;
class UILabel;
class UIPanel;
}  // namespace Engine

namespace Zeph {

class SceneTriggerEvent;

class InteractiveEvent : public Engine::Component {
public:
    // Takes the trigger and the event, focuses the icon or leaves it unfocused, and joins the listener.
    virtual void Init(SceneTriggerEvent& trigger, std::shared_ptr<PlayerEvent> event, bool setCurrentEvent);
    // Focused or not: only the focused icon shows its name.
    virtual void SetExecutable(bool flag);
    // Starts the icon's walk-up; the plain icon has none.
    virtual void Trigger() {}
    // The icon goes away; the plain icon runs no event.
    virtual void Exit(bool executeEvent);

    // The player walks to the target and turns to it, then the icon exits running its event.
    Engine::Routine HandleCheck();

    Engine::Ref<SceneTriggerEvent> sceneTriggerEvent;
    std::shared_ptr<PlayerEvent> pe;
    bool isExecuting = false;
    bool isExecutable = false;
    Engine::Ref<Engine::UIPanel> panel;
    Engine::Ref<Engine::UILabel> nameLabel;
    Engine::Ref<Engine::SpriteRenderer> icon;
};

}  // namespace Zeph
