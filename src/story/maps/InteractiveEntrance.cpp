/*
 * Drives the icon of a map door: it names the map behind the door, changes the background with
 * focus and starts the walk-up on a click. Init picks a background pair, then lets the base class
 * connect the icon, then places the label and icon from what the base has stored. The walk-up ends
 * in Exit, which fires the event before the base removes the icon.
 */
#include "story/maps/InteractiveEntrance.h"

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/tables/TableService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/tasks/PlayerEventListener.h"

namespace Zeph {

namespace {

// The icon swings this far to each side of its resting x.
constexpr float kSway = 0.25f;

// These doors open to the right of the screen: their icon sits on the other side, mirrored.
bool OpensRight(int32_t door) {
    return door == 3000 || door == 3004 || door == 3402;
}

// The current map and the door id together form the key of the navigation data. The name stays
// empty if that data, the pair or the map's table row is absent.
std::string DestinationName(EGameMap map, int32_t door) {
    if (!ZephConfig::mapNav) return {};
    const Pair* target = ZephConfig::mapNav->Find(Pair{map, door});
    if (!target) return {};
    const auto row = TableService::GetMapTable(static_cast<uint32_t>(target->mapId));
    return row ? std::string(LocalizationService::GetMapName(*row)) : std::string();
}

}  // namespace

const Engine::ClassInfo& EntranceEvent::StaticClass() {
    static const auto info = Engine::ComponentClass<EntranceEvent>("Zeph.EntranceEvent")
                                 .Field<&EntranceEvent::bgArr>("bgArr")
                                 .Field<&EntranceEvent::bg>("bg")
                                 .Build();
    return *info;
}

void EntranceEvent::Init(SceneTriggerEvent& trigger, std::shared_ptr<PlayerEvent> event, bool setCurrentEvent) {
    // Chosen before the base Init, which moves the event away and may call the overridden
    // SetExecutable, where both indices are already used. A main-line event gets pictures 2 and 3,
    // others 0 and 1.
    bgIndex = event && event->iconType == EInteractiveIconType::主线图标 ? 2 : 0;
    bgFocusIndex = bgIndex + 1;
    ShowBackground(bgIndex);
    InteractiveEvent::Init(trigger, std::move(event), setCurrentEvent);
    PlaceLabelAndIcon();
}

void EntranceEvent::SetExecutable(bool flag) {
    InteractiveEvent::SetExecutable(flag);
    ShowBackground(flag ? bgFocusIndex : bgIndex);
    const Engine::SpriteRenderer* iconSprite = icon.Get();
    if (auto* sway = iconSprite ? iconSprite->GetSceneObject().GetComponent<Engine::TweenPosition>() : nullptr)
        sway->SetEnabled(flag);
}

void EntranceEvent::Trigger() {
    // A second click during the walk-up is ignored, so one icon never runs two walks at once.
    if (ZephConfig::IsMovieRunning || isExecuting) return;
    isExecuting = true;
    ShowBackground(bgFocusIndex);
    StartRoutine(HandleCheck());
}

void EntranceEvent::Exit(bool executeEvent) {
    // The event goes first, because the base call has the icon deleted.
    if (executeEvent && pe) PlayerEventListener::ExecuteEvent(*pe);
    InteractiveEvent::Exit(executeEvent);
}

void EntranceEvent::OnUIEvent(const Engine::UIEventData& data) {
    if (data.event == Engine::UIEvent::Click) Trigger();
    else if (data.event == Engine::UIEvent::HoverOver) PlayerEventListener::SetCurrentEvent(this);
}

void EntranceEvent::ShowBackground(int32_t index) {
    Engine::SpriteRenderer* background = bg.Get();
    // A template with fewer pictures keeps the background it already shows.
    if (!background || index < 0 || static_cast<size_t>(index) >= bgArr.size()) return;
    background->sprite = bgArr[static_cast<size_t>(index)];
}

void EntranceEvent::PlaceLabelAndIcon() {
    const SceneTriggerEvent* trigger = sceneTriggerEvent.Get();
    if (!trigger) return;
    if (Engine::UILabel* label = nameLabel.Get()) {
        label->SetText(ZephHelper::BoldText(DestinationName(trigger->mapId, trigger->characterId)));
        label->SetEffectColor(pe && pe->iconType == EInteractiveIconType::主线图标 ? ZephConfig::uiMainLineColor
                                                                                   : ZephConfig::uiLabelNormalColor);
    }
    Engine::SpriteRenderer* iconSprite = icon.Get();
    if (!iconSprite) return;
    const bool mirrored = OpensRight(trigger->characterId);
    const bool blackHome = trigger->mapId == EGameMap::纯黑家;
    // Door 3000 puts the icon at 1, an ordinary door at -1. In 纯黑家 the side is swapped and the
    // distance doubled: -2 and 2.
    const float x = mirrored ? (blackHome ? -2.0f : 1.0f) : (blackHome ? 2.0f : -1.0f);
    iconSprite->flipX = mirrored;
    iconSprite->GetTransform().SetLocalPosition({x, 0, 0});
    if (auto* sway = iconSprite->GetSceneObject().GetComponent<Engine::TweenPosition>()) {
        // The sway is centred on the resting place, so an x of 1 swings between 0.75 and 1.25.
        sway->from = {x - kSway, 0, 0};
        sway->to = {x + kSway, 0, 0};
    }
}

}  // namespace Zeph
