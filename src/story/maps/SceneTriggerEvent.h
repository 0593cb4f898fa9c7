#pragma once
// Makes a character or map object interactive: it sits on the object beside its trigger collider, turns
// the player's contacts and the pointer into player events of its map and entity, puts the interactive
// icon over the object when a waiting task can run, and moves the object's renderers to the highlight
// layer while its icon is focused. Main thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Enums.h"
#include "data/saves/SVector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "story/maps/InteractiveEvent.h"

namespace Zeph {


class SceneTriggerEvent : public Engine::Component {
public:
    // A renderer's object and the layer it had before the highlight.
    struct RenderLayerMsg {
        Engine::Ref<Engine::SceneObject> go;
        int32_t layer = 0;

        void SetLayer(int32_t newLayer) const;
        void Recover() const;
    };

    static constexpr const char* kDetectRangeClick = "DetectRangeClick";
    static constexpr const char* kDetectRangeTrigger = "DetectRangeTrigger";
    static constexpr const char* kHighlightLayer = "Additional";
    static constexpr const char* kIgnoreFocusTag = "IgnoreFocus";

    void LoadEvent(EGameMap map, int32_t entityId) { LoadEvent(map, entityId, SVector2()); }
    void LoadEvent(EGameMap map, int32_t entityId, SVector2 iconPos);

    // Puts the icon over the object when a task can run (a door icon on a border door), or only focuses
    // the icon it already has.
    void CreateInteractiveIcon(bool setCurrentEvent);
    // The door icon for the event's task, when there is none yet and the task can run.
    void CreateUIEntrance(const PlayerEvent& pe, bool checkEvent);
    // The icon goes: the listener's focus is cleared and the icon's object destroyed.
    void DeleteInteractiveIcon();
    InteractiveEvent* IconEvent() const { return iconEvent.Get(); }

    void HightLightLayer();
    void RecoverLayer();
    // Every sprite renderer and then every mesh renderer under the object, inactive ones too, except
    // those on objects tagged to ignore the focus.
    void InitHightLight();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnPointerEnter() override;
    void OnPointerLeave() override;
    // The pointer released over the object as over a button.
    void OnPointerClick() override;

    EGameMap mapId = EGameMap::None;
    int32_t characterId = 0;
    Engine::Ref<InteractiveEvent> iconEvent;
    SVector2 tipPos;
    // Game time of the last accepted click, in seconds.
    float clickTimeLast = 0.0f;
    std::optional<std::vector<RenderLayerMsg>> hightLightRenders;
};

}  // namespace Zeph
