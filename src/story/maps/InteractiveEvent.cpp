/*
 * Holds what the interactive icons share: Init ties an icon to its trigger, event and child
 * objects and joins the listener, SetExecutable switches focus, and Exit undoes the registration.
 * Derived icons extend these steps and call back into them.
 */
#include "story/maps/InteractiveEvent.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "story/maps/InteractiveSounds.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/tasks/PlayerEventListener.h"

namespace Zeph {

void InteractiveEvent::Init(SceneTriggerEvent& trigger, std::shared_ptr<PlayerEvent> event, bool setCurrentEvent) {
    sceneTriggerEvent = &trigger;
    pe = std::move(event);
    isExecuting = isExecutable = false;
    Engine::SceneObject& go = GetSceneObject();
    panel = go.GetComponent<Engine::UIPanel>();
    // Both children are optional; a missing one leaves its reference null, which the users of
    // these references check.
    const Engine::Transform* nameChild = go.GetTransform().Find("name");
    nameLabel = nameChild ? nameChild->GetSceneObject().GetComponent<Engine::UILabel>() : nullptr;
    const Engine::Transform* iconChild = go.GetTransform().Find("icon");
    icon = iconChild ? iconChild->GetSceneObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    // Has to follow the lookups above, since SetExecutable shows or hides the label and derived
    // versions use the icon too.
    if (setCurrentEvent) PlayerEventListener::SetCurrentEvent(this);
    else SetExecutable(false);
    PlayerEventListener::AddEvent(*this);
    PlayInteractiveSound(kIconShownSound);
}

void InteractiveEvent::SetExecutable(bool flag) {
    isExecutable = flag;
    if (Engine::UILabel* label = nameLabel.Get()) label->GetSceneObject().SetActive(flag);
}

void InteractiveEvent::Exit(bool /*executeEvent*/) {
    // The trigger removes its own icon. Either way the icon leaves the listener afterwards, so it
    // cannot be picked as a target again.
    if (SceneTriggerEvent* trigger = sceneTriggerEvent.Get()) {
        trigger->DeleteInteractiveIcon();
    } else {
        // An icon made without a trigger goes by itself.
        if (PlayerEventListener::GetCurrentEvent() == this) PlayerEventListener::SetCurrentEvent(nullptr);
        Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject());
    }
    PlayerEventListener::RemoveEvent(*this);
    isExecuting = false;
}

}  // namespace Zeph
