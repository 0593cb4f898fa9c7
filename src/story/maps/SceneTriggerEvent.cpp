/*
 * Lets the player interact with a role or object on the map: contacts and pointer moves create an
 * icon over it, and a click sets that icon off. LoadEvent has to come first, since every event
 * lookup uses the map and id it stores. iconEvent ties the handlers together: while it is set no
 * second icon is made, entering contact runs no event of its own, and a click has something to
 * trigger. PlayerEventListener decides which events may run and holds the one current icon shared
 * by all triggers. Highlighting is separate and only swaps render layers.
 */
#include "story/maps/SceneTriggerEvent.h"

#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "diagnostics/LogOutService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/InteractiveEntrance.h"
#include "story/maps/InteractiveRoleObject.h"
#include "story/tasks/PlayerEventListener.h"
#include "ui/UIService.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

constexpr float kClickInterval = 1.0f;
constexpr float kRoleIconScale = 0.36f;
constexpr float kObjectIconScale = 0.24f;
constexpr float kDoorIconScale = 0.48f;
// The camera depth at which a door icon has its plain size.
constexpr float kDoorIconDepth = 12.0f;

// While one of these holds the player's contacts and the pointer start nothing.
bool InteractionBlocked() {
    return ZephConfig::IsMovieRunning || UIService::IsTopicOpen();
}

// The mouse, or else the first finger, is over a widget of either UI toolkit.
bool PointerOverUi() {
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const Engine::Input& input = runtime.GetInput();
    Engine::Vector2 point;
    // A present mouse wins even when fingers are down. With neither mouse nor touch there is no
    // point to test, so nothing counts as covered.
    if (input.MousePresent()) point = input.MousePosition();
    else if (input.TouchCount() > 0) point = input.GetTouch(0).position;
    else return false;
    return runtime.GetWorld().GetPhysics().IsOverUi(point);
}

Engine::SceneObject* InstantiateIcon(std::string_view path) {
    const auto bundle = ResourceMgr::LoadSync(path);
    return bundle ? bundle->Instantiate(true) : nullptr;
}

bool PlayerCollider(const Engine::Collider& other) {
    const Engine::SceneObject& go = other.GetSceneObject();
    return go.CompareTag(SceneTriggerEvent::kDetectRangeClick) || go.CompareTag(SceneTriggerEvent::kDetectRangeTrigger);
}

// A collider inside the trigger's own object touches no one else: the player's detection ranges sit
// inside the player, who carries a trigger of its own as an interactive role.
bool OwnCollider(const Engine::Component& self, const Engine::Collider& other) {
    // Climbs from the collider to the root, so a detection range nested several levels deep is
    // still recognised as the trigger's own.
    for (const Engine::Transform* t = &other.GetTransform(); t; t = t->Parent())
        if (t == &self.GetTransform()) return true;
    return false;
}

// These answer contact only from the player's trigger range, never from the body or the click range.
bool ContactFromTriggerRangeOnly(int32_t entity) {
    return entity == 3005 || entity == 3302 || entity == 3851 || ZephHelper::IsNpc(entity);
}

void LogDebug(int32_t entity, std::string_view what) {
    LogOutService::Instance().LogDebug(ZephHelper::GetCharacterName(entity) + std::string(what));
}

}  // namespace

void SceneTriggerEvent::RenderLayerMsg::SetLayer(int32_t newLayer) const {
    if (Engine::SceneObject* object = go.Get()) object->SetLayer(newLayer);
}

void SceneTriggerEvent::RenderLayerMsg::Recover() const {
    SetLayer(layer);
}

void SceneTriggerEvent::LoadEvent(EGameMap map, int32_t entityId, SVector2 iconPos) {
    mapId = map;
    characterId = entityId;
    // Id 1501 has a fixed tip offset, whatever position the caller passes.
    tipPos = entityId == 1501 ? SVector2(0.2f, 0.5f) : iconPos;
}

// Makes at most one icon. If one exists, the call can only make it the current event, which is how
// a later, closer contact promotes an icon created without that.
void SceneTriggerEvent::CreateInteractiveIcon(bool setCurrentEvent) {
    if (InteractiveEvent* icon = iconEvent.Get()) {
        if (setCurrentEvent) PlayerEventListener::SetCurrentEvent(icon);
        return;
    }
    if (ZephHelper::IsBorderEntrance(characterId)) {
        PlayerEvent pe;
        pe.mapId = mapId;
        pe.characterId = characterId;
        pe.playerEvent = EPlayerEvent::碰撞开始;
        CreateUIEntrance(pe, setCurrentEvent);
        pe.playerEvent = EPlayerEvent::鼠标点击;
        // Contact is tried before the click. If the first call made an icon, this one returns at
        // once because iconEvent is set.
        CreateUIEntrance(pe, setCurrentEvent);
        return;
    }
    const auto pe = PlayerEventListener::CheckEventExecutable(mapId, characterId, EPlayerEvent::鼠标点击);
    if (!pe) return;
    const float s = ZephConfig::GetScaleRate() * ZephConfig::GetDefaultRoleScale(mapId);
    const bool mainLine = pe->iconType == EInteractiveIconType::主线图标;
    const RoleCharacter* role = GetSceneObject().GetComponent<RoleCharacter>();
    // Zero stands for "no head known": the icon is then placed by tipPos, otherwise slightly above
    // the head in world space.
    Engine::Vector3 headPos;
    float baseScale = kObjectIconScale;
    std::string_view name = mainLine ? RoleObjectEvent::kObjMainLine : RoleObjectEvent::kObjNormal;
    if (role) {
        name = mainLine ? RoleObjectEvent::kRoleMainLine : RoleObjectEvent::kRoleNormal;
        baseScale = kRoleIconScale;
        if (const Engine::Transform* head = role->modelHead.Get()) headPos = head->Position() + Engine::Vector3(0, 0.1f, 0);
    } else if (ZephHelper::isCollectableObj(characterId)) {
        // Replaces the configured tip with a height that grows with the map's scale: at s = 1.5
        // the icon sits 0.24 * 1.5 = 0.36 above the object.
        tipPos = SVector2(0, kObjectIconScale * s);
    }
    Engine::SceneObject* go = InstantiateIcon("Templates\\UI\\" + std::string(name) + ".template");
    if (!go) return;
    Engine::Transform& place = go->GetTransform();
    place.SetLocalScale(Engine::Vector3::One() * (baseScale * s));
    place.SetParent(&GetTransform(), false);
    if (headPos == Engine::Vector3::Zero()) place.SetLocalPosition({tipPos.x, tipPos.y, 0});
    else place.SetPosition(headPos);
    RoleObjectEvent& icon = go->GetOrAddComponent<RoleObjectEvent>();
    // Registered before Init, so anything Init sets off already finds the icon here.
    iconEvent = &icon;
    icon.Init(*this, pe, setCurrentEvent);
}

void SceneTriggerEvent::CreateUIEntrance(const PlayerEvent& pe, bool checkEvent) {
    if (iconEvent || !PlayerEventListener::CheckEventExist(pe)) return;
    const auto e = PlayerEventListener::CheckEventExecutable(pe);
    if (!e) return;
    Engine::SceneObject* go = InstantiateIcon(EntranceEvent::kTemplate);
    EntranceEvent* icon = go ? go->GetComponent<EntranceEvent>() : nullptr;
    if (!icon) {
        // An instance without the expected component is destroyed again, or it would stay in the
        // scene with nothing referring to it.
        if (go) Engine::Runtime::Get().GetWorld().Destroy(*go);
        return;
    }
    const SceneCameraMgr* camera = GameFacade::GetCameraMgr();
    const Engine::Transform* cameraRoot = camera ? camera->rootCamTrans.Get() : nullptr;
    const float cameraZ = cameraRoot ? cameraRoot->Position().z : 0.0f;
    Engine::Transform& place = go->GetTransform();
    // The size grows with the distance between camera and map, offsetting the shrinking by
    // perspective. At a depth of 12 the factor is 0.48, at 24 it is 0.96, each times the scale
    // rate. Without a camera its z counts as 0.
    place.SetLocalScale(Engine::Vector3::One() *
                        (ZephConfig::GetScaleRate() * kDoorIconScale * (ZephConfig::mapZ - cameraZ) / kDoorIconDepth));
    place.SetParent(&GetTransform(), false);
    iconEvent = icon;
    icon->Init(*this, e, checkEvent);
}

void SceneTriggerEvent::DeleteInteractiveIcon() {
    InteractiveEvent* icon = iconEvent.Get();
    if (!icon) return;
    // The listener lets go of the current event before the icon is destroyed, so it is not left
    // holding a dead one.
    PlayerEventListener::SetCurrentEvent(nullptr);
    Engine::Runtime::Get().GetWorld().Destroy(icon->GetSceneObject());
    iconEvent = nullptr;
}

void SceneTriggerEvent::HightLightLayer() {
    // The renderers are collected on first use and kept, so renderers added to the object later
    // are not highlighted.
    if (!hightLightRenders) InitHightLight();
    if (!hightLightRenders) return;
    const int layer = Engine::Runtime::Get().GetWorld().GetPhysics().GetLayers().NameToLayer(kHighlightLayer);
    // A negative number means the layer name is unknown; the objects then stay on their own
    // layers.
    if (layer < 0) return;
    for (const RenderLayerMsg& msg : *hightLightRenders) msg.SetLayer(layer);
}

void SceneTriggerEvent::RecoverLayer() {
    if (!hightLightRenders) return;
    for (const RenderLayerMsg& msg : *hightLightRenders) msg.Recover();
}

void SceneTriggerEvent::InitHightLight() {
    std::vector<RenderLayerMsg> list;
    const auto add = [&](const auto& renderers) {
        for (const auto* renderer : renderers) {
            Engine::SceneObject& go = renderer->GetSceneObject();
            // The layer noted is the one at collection time, before the first highlight, and
            // RecoverLayer always goes back to it. An object with both kinds of renderer is listed
            // twice, with the same layer in each entry.
            if (!go.CompareTag(kIgnoreFocusTag)) list.push_back({&go, go.Layer()});
        }
    };
    add(GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true));
    add(GetSceneObject().GetComponentsInChildren<Engine::MeshRenderer>(true));
    hightLightRenders = std::move(list);
}

// Three kinds of collider arrive here. The click range only offers an icon, the trigger range
// offers one and makes it current, and any other collider can at most run the contact event.
void SceneTriggerEvent::OnTriggerEnter(Engine::Collider& other) {
    if (OwnCollider(*this, other) || PlayerEventListener::IsCurrentEventRunning() || InteractionBlocked())
        return;
    const Engine::SceneObject& go = other.GetSceneObject();
    LogDebug(characterId, " OnTriggerEnter " + go.Name());
    if (go.CompareTag(kDetectRangeClick)) {
        // The new icon becomes current only if no other event is, so a distant object does not
        // take over from one already chosen.
        CreateInteractiveIcon(!iconEvent && !PlayerEventListener::HasCurrentEvent());
        return;
    }
    const bool triggerRange = go.CompareTag(kDetectRangeTrigger);
    if (triggerRange) CreateInteractiveIcon(true);
    if (ContactFromTriggerRangeOnly(characterId)) {
        if (!triggerRange) return;
    } else if (ZephHelper::IsBorderEntrance(characterId)) {
        return;
    }
    // With an icon showing, the event waits for the player's click; only without one does contact
    // start it directly.
    if (!iconEvent) PlayerEventListener::ExecuteEvent(mapId, characterId, EPlayerEvent::碰撞开始);
}

void SceneTriggerEvent::OnTriggerExit(Engine::Collider& other) {
    if (OwnCollider(*this, other)) return;
    LogDebug(characterId, " OnTriggerExit");
    // The player's two detection ranges run no leaving event; other colliders do, even while a
    // movie or topic holds the player's interaction.
    if (!PlayerCollider(other)) PlayerEventListener::ExecuteEvent(mapId, characterId, EPlayerEvent::碰撞离开);
}

void SceneTriggerEvent::OnPointerEnter() {
    if (PlayerEventListener::IsCurrentEventRunning() || InteractionBlocked() || TimerService::IsPause) return;
    LogDebug(characterId, " OnMouseEnter");
    // The hover event runs before the icon is made, so the icon reflects whatever that event
    // changed about what may run.
    PlayerEventListener::ExecuteEvent(mapId, characterId, EPlayerEvent::鼠标移入);
    CreateInteractiveIcon(true);
}

void SceneTriggerEvent::OnPointerLeave() {
    if (InteractionBlocked() || TimerService::IsPause) return;
    LogDebug(characterId, " OnMouseExit");
    PlayerEventListener::ExecuteEvent(mapId, characterId, EPlayerEvent::鼠标移出);
}

void SceneTriggerEvent::OnPointerClick() {
    const auto now = static_cast<float>(Engine::Time::TimeSinceStart());
    // Clicks at 10.0, 10.5 and 11.2: the second is dropped without restarting the interval, so the
    // third, 1.2 after the first, gets through.
    if (now - clickTimeLast < kClickInterval) return;
    // A click that is then refused still starts a new interval.
    clickTimeLast = now;
    InteractiveEvent* icon = iconEvent.Get();
    // Without an icon a click does nothing here, and a click on a widget lying over the object is
    // not passed through to it.
    if (!icon || InteractionBlocked() || TimerService::IsPause || PointerOverUi()) return;
    icon->Trigger();
}

}  // namespace Zeph
