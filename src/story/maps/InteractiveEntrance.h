#pragma once
// The door icon: the destination map's name on a background that shows whether the door leads on the
// main line and whether it is focused, swaying beside the door while focused.

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/ui/events/UIEventListener.h"
#include "story/maps/InteractiveEvent.h"

namespace Zeph {

class EntranceEvent final : public InteractiveEvent, public Engine::UIEventListener {
public:
    static constexpr const char* kTemplate = "Templates\\UI\\Entrance.template";

    // Template fields: bgArr, bg.
    static const Engine::ClassInfo& StaticClass();

    void Init(SceneTriggerEvent& trigger, std::shared_ptr<PlayerEvent> event, bool setCurrentEvent) override;
    void SetExecutable(bool flag) override;
    void Trigger() override;
    void Exit(bool executeEvent) override;
    // A click on the icon triggers it; the pointer coming over it focuses it.
    void OnUIEvent(const Engine::UIEventData& data) override;

    // [0] normal, [1] focused, [2] main line, [3] main line focused.
    std::vector<std::shared_ptr<Engine::Texture>> bgArr;
    Engine::Ref<Engine::SpriteRenderer> bg;
    int32_t bgIndex = 0;
    int32_t bgFocusIndex = 1;

private:
    void ShowBackground(int32_t index);
    // The destination's name and the icon's side of the door.
    void PlaceLabelAndIcon();
};

}  // namespace Zeph
