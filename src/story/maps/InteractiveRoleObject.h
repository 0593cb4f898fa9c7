#pragma once
// The icon over a character or map object: its name, drawn just above its target, with the target
// highlighted while the icon is focused. Its event may pick up a collectable card.

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEventListener.h"
#include "story/maps/InteractiveEvent.h"

namespace Zeph {

class Character;
class IconArrayAnimation;

class RoleObjectEvent final : public InteractiveEvent, public Engine::UIEventListener {
public:
    static constexpr const char* kRoleNormal = "InteractiveRoleNormal";
    static constexpr const char* kRoleMainLine = "InteractiveRoleMainLine";
    static constexpr const char* kObjNormal = "InteractiveObjNormal";
    static constexpr const char* kObjMainLine = "InteractiveObjMainLine";

    void Init(SceneTriggerEvent& trigger, std::shared_ptr<PlayerEvent> event, bool setCurrentEvent) override;
    void SetExecutable(bool flag) override;
    void Trigger() override;
    void Exit(bool executeEvent) override;
    // A click on the icon itself triggers it.
    void OnUIEvent(const Engine::UIEventData& data) override {
        if (data.event == Engine::UIEvent::Click) Trigger();
    }

    Engine::Ref<Character> character;
    Engine::Ref<IconArrayAnimation> iconArrayAnimation;  // the marker's pulse on the child "icon", if any

private:
    void Highlight(bool on);
    void ShowName(int32_t entity);
    void SetSorting(int32_t entity);
    // The card goes into the collection, vanishes from the map and is shown to the player.
    void PickUpCard();
};

}  // namespace Zeph
