/*
 * Runs the icon above a character or map object, from its label and drawing order to the effects
 * of using it. Init finds the target and the pulse animation before the base connects the icon,
 * because focus may be applied during that call. Focus then passes through SetExecutable to the
 * pulse and the highlight. Trigger starts the walk-up, which ends in Exit; there the event runs, a
 * card or achievement is recorded, and the base removes the icon.
 */
#include "story/maps/InteractiveRoleObject.h"

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/tasks/PlayerEventListener.h"
#include "ui/UIService.h"
#include "world/characters/CardCharacter.h"
#include "world/characters/Character.h"
#include "world/effects/IconArrayAnimation.h"

namespace Zeph {

namespace {

constexpr uint32_t kCardText = 30;     // 卡牌
constexpr uint32_t kNewCardText = 36;  // 新卡牌
constexpr int32_t kWalkman = 3203;
constexpr int32_t kPickedUpWalkman = 35;

}  // namespace

void RoleObjectEvent::Init(SceneTriggerEvent& trigger, std::shared_ptr<PlayerEvent> event, bool setCurrentEvent) {
    // Found before the base Init, whose SetExecutable call already reaches Highlight and the
    // pulse.
    character = trigger.GetSceneObject().GetComponent<Character>();
    const Engine::Transform* iconChild = GetTransform().Find("icon");
    iconArrayAnimation = iconChild ? iconChild->GetSceneObject().GetComponent<IconArrayAnimation>() : nullptr;
    InteractiveEvent::Init(trigger, std::move(event), setCurrentEvent);
    // These need the label and icon references that the base Init has just set.
    ShowName(trigger.characterId);
    SetSorting(trigger.characterId);
}

void RoleObjectEvent::ShowName(int32_t entity) {
    Engine::UILabel* label = nameLabel.Get();
    if (!label) return;
    std::string name;
    // A collectable shows the general word for a card, which does not reveal which one it is. An
    // id without a character row gives an empty name.
    if (ZephHelper::isCollectableObj(entity)) {
        name = LocalizationService::GetUIText(kCardText);
    } else if (const auto row = TableService::GetCharacterTable(static_cast<uint32_t>(entity))) {
        name = LocalizationService::GetCharacterFullName(*row);
    }
    label->SetText(ZephHelper::BoldText(name));
}

void RoleObjectEvent::SetSorting(int32_t entity) {
    Engine::SpriteRenderer* iconSprite = icon.Get();
    if (!iconSprite) return;
    const Character* target = character.Get();
    // One above the target's own order: a root of 200 with an offset of 3 gives 204. Without a
    // character the order is 0 on the UI layer.
    const int32_t order = target ? target->rootSortingOrder + target->sortOrderOffset + 1 : 0;
    // Books and the desk stand in front of the roles: their icons draw in front too.
    const bool foreground = entity == 3400 || entity == 3403 || entity == 3404 || entity == 3854;
    iconSprite->sortingLayerName = foreground ? "ForeGround" : (target ? target->sortingLayer : "UI");
    iconSprite->sortingOrder = entity == 3202 ? order + 1 : order;
}

void RoleObjectEvent::SetExecutable(bool flag) {
    InteractiveEvent::SetExecutable(flag);
    // Only the focused icon pulses; the others rest on their last picture.
    if (IconArrayAnimation* pulse = iconArrayAnimation.Get()) {
        if (flag) pulse->Continue();
        else pulse->Stop();
    }
    Highlight(flag);
}

void RoleObjectEvent::Highlight(bool on) {
    // The character gets the first chance to show focus itself. If there is none, or SetFocus
    // returns false, the trigger changes the layer instead, and the same route is taken when focus
    // is lost.
    if (Character* target = character.Get(); target && target->SetFocus(on)) return;
    SceneTriggerEvent* trigger = sceneTriggerEvent.Get();
    if (!trigger) return;
    if (on) trigger->HightLightLayer();
    else trigger->RecoverLayer();
}

void RoleObjectEvent::Trigger() {
    // Besides the guard against a second walk, the event must be executable at this moment, as
    // conditions may have changed since the icon appeared.
    if (ZephConfig::IsMovieRunning || isExecuting || !pe || !PlayerEventListener::CheckEventExecutable(*pe)) return;
    isExecuting = true;
    if (const SceneTriggerEvent* trigger = sceneTriggerEvent.Get())
        LogOutService::Instance().LogDebug(ZephHelper::GetCharacterName(trigger->characterId) + ":OnSelected");
    StartRoutine(HandleCheck());
}

void RoleObjectEvent::Exit(bool executeEvent) {
    const SceneTriggerEvent* trigger = sceneTriggerEvent.Get();
    // Without a trigger there is no id to decide by, so neither the event nor a reward runs and
    // the icon just closes.
    if (executeEvent && trigger) {
        if (pe) PlayerEventListener::ExecuteEvent(*pe);
        // Comes before the base Exit, while the trigger and the character can still be reached.
        if (ZephHelper::isCollectableObj(trigger->characterId)) PickUpCard();
        else if (trigger->characterId == kWalkman) SaveService::Instance().UpdateAchievement(kPickedUpWalkman, true);
    }
    InteractiveEvent::Exit(executeEvent);
}

void RoleObjectEvent::PickUpCard() {
    // An object counted as collectable by its id but not built as a CardCharacter is left as it
    // is.
    auto* card = dynamic_cast<CardCharacter*>(character.Get());
    if (!card) return;
    const int32_t cardId = card->GetCardId();
    // Saved before the table lookup, so a card without a row is still collected and hidden; it
    // merely goes without the notice and the tip.
    SaveService::Instance().AddCard(cardId);
    card->SetScale(0);
    card->GetSceneObject().SetActive(false);
    const auto row = TableService::GetCardTable(static_cast<uint32_t>(cardId));
    if (!row) return;
    const std::string name(LocalizationService::GetCardName(*row));
    Kestrel::Game::Notify(ZephEventType::CV_MENU_TIP_SHOW,
                          std::string(LocalizationService::GetUIText(kNewCardText)) + ": " + name);
    GlobalTipParam tip;
    tip.title = name;
    tip.text = LocalizationService::GetCardDescribe(*row);
    // The picture is found by card id: card 7 uses Texture/卡牌/7.png.
    tip.texturePath = "Texture/卡牌/" + std::to_string(cardId) + ".png";
    UIService::Instance().ShowGlobalTip(std::move(tip));
}

}  // namespace Zeph
