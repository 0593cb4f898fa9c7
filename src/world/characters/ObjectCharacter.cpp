/*
 * Runs map objects as characters without a model root, working directly on the sprites below them.
 * SetParam decides from the weather whether the object hides, OnAwake finds the animator and
 * applies the skin, and OnStart places the sprites in their layers before it hides or adjusts the
 * object. Environment objects leave OnAwake and OnStart early, so they skip all of that. Later
 * calls mirror the object, play its motions or show its silhouette.
 */
#include "world/characters/ObjectCharacter.h"

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/reflect/Types.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/MapMgr.h"

namespace Zeph {

namespace {

constexpr std::string_view kSilhouette = "剪纸背影";
constexpr int32_t kJuiceShop = 2000;
constexpr int32_t kFoodStall = 2002;
constexpr int32_t kBookshop = 2003;
constexpr int32_t kBus = 1501;

bool Overcast() {
    return MapMgr::weatherCur == EMapWeather::阴天;
}

// Props of one weather: some only lie about on overcast days, some only in fair weather.
bool HiddenInThisWeather(int32_t id) {
    // True means hidden. On an overcast day 3211 stays and 3203 goes; in any other weather it is
    // the reverse. Ids not listed stay in every weather.
    switch (id) {
        case 3211:  // 水杯
        case 3215:  // 药物
        case 3216:  // 泥巴
        case 3217:  // 手帐
        case 3107:  // 公交站
            return !Overcast();
        case 3203:  // 随身听
        case 3209:  // 风扇
        case kJuiceShop:
            return Overcast();
        default:
            return false;
    }
}

// Their pictures are drawn in layers of their own.
bool KeepsOwnLayers(int32_t id) {
    return id == kFoodStall || id == 3201 || id == 3403 || id == 3854 || id == 3855;
}

// Markers the story uses but nobody sees: the map borders and two trigger spots.
bool Invisible(int32_t id) {
    return id == 3000 || id == 3001 || id == 3851 || id == 3302;
}

// The shops whose keepers talk with a portrait.
bool HasPortrait(int32_t id) {
    return id == kJuiceShop || id == kFoodStall || id == 2004;
}

// The skin of each weather; night and overcast have their own dim looks.
size_t SkinOfWeather(EMapWeather weather) {
    // The result indexes ZephConfig::puppet2DMaterials. Weathers other than these two use their
    // own enum value as the index.
    switch (weather) {
        case EMapWeather::夜晚:
            return 5;
        case EMapWeather::阴天:
            return 8;
        default:
            return static_cast<size_t>(weather);
    }
}

}  // namespace

const Engine::ClassInfo& ObjectCharacter::StaticClass() {
    static const auto info = Engine::ComponentClass<ObjectCharacter>("Zeph.ObjectCharacter")
                                 .Base<Character>()
                                 .Field<&ObjectCharacter::objectId>("objectId")
                                 .Build();
    return *info;
}

void ObjectCharacter::SetParam() {
    hasModel = false;
    // Only noted here and carried out at the end of OnStart; while a map is being generated no
    // object is marked.
    deactiveAfterStart = !ZephConfig::generatingMap && HiddenInThisWeather(CharacterId());
}

void ObjectCharacter::OnAwake() {
    if (ZephHelper::IsEnvironment(CharacterId())) return;
    animator = GetSceneObject().GetComponent<Engine::Animator>();
    UpdateSkin();
}

void ObjectCharacter::OnStart() {
    Character::OnStart();
    const int32_t id = CharacterId();
    if (ZephHelper::IsEnvironment(id)) return;
    // Runs before the object may be switched off, so its sprites already have their layer and
    // order if it is shown later.
    RefreshSprite();
    if (deactiveAfterStart) {
        GetSceneObject().SetActive(false);
    } else if (Overcast()) {
        if (id == kBookshop)
            if (Engine::Transform* dirt = ZephHelper::FindChildNode(&GetTransform(), "脏东西"))
                dirt->GetSceneObject().SetActive(true);
        if (id == kFoodStall) ZephHelper::HideChildren(&GetTransform());
    }
    // Announced hidden or not: the keeper may speak from off screen.
    if (HasPortrait(id)) Kestrel::Game::Notify("CV_PORTRAIT_CREATE", id);
}

void ObjectCharacter::RefreshSprite() {
    const int32_t id = CharacterId();
    for (Engine::SpriteRenderer* sprite :
         GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        // Adding keeps the pictures' order among themselves: with a root of 100 and an offset of
        // 5, orders 0 and 2 become 105 and 107. It must run once per object, since a second run
        // would add 105 again.
        sprite->sortingOrder += rootSortingOrder + sortOrderOffset;
        if (!KeepsOwnLayers(id)) sprite->sortingLayerName = sortingLayer;
        if (Invisible(id)) sprite->SetEnabled(false);
    }
}

void ObjectCharacter::UpdateSkin() {
    if (CharacterId() != kBus) return;
    const size_t skin = SkinOfWeather(MapMgr::weatherCur);
    // A weather without a material leaves the sprites as they are. Skin 8 needs at least nine
    // entries, and a negative weather value turns into a huge index that is caught here too.
    if (skin >= ZephConfig::puppet2DMaterials.size()) return;
    for (Engine::SpriteRenderer* sprite :
         GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        sprite->material = ZephConfig::puppet2DMaterials[skin];
}

void ObjectCharacter::PlayMotion(EMotion motion, float speed) {
    Log("puppet2D动作：" + std::to_string(static_cast<int32_t>(motion)));
    // Without an animator the request is only logged.
    if (Engine::Animator* a = animator.Get()) {
        a->SetInteger("EMotion", static_cast<int32_t>(motion));
        a->speed = speed;
    }
}

void ObjectCharacter::ChangeDirection(float x) {
    directionX = x;
    // There is no model root to flip, so the whole object is scaled: -1 mirrors everything below
    // it, and y and z go back to 1.
    GetTransform().SetLocalScale({x, 1, 1});
}

bool ObjectCharacter::SetFocus(bool flag) {
    Engine::Transform* silhouette = ZephHelper::FindChildNode(&GetTransform(), kSilhouette);
    // False tells the caller that this object has no silhouette and was not changed.
    if (!silhouette) return false;
    silhouette->GetSceneObject().SetActive(flag);
    if (flag)
        if (auto* sprite = silhouette->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            sprite->sortingLayerName = sortingLayer;
            // Set outright rather than added, so repeated focus does not pile up. With a root of
            // 100 and an offset of 5 it gets 104, just behind a picture whose own order was 0 and
            // is now 105.
            sprite->sortingOrder = rootSortingOrder + sortOrderOffset - 1;
        }
    return true;
}

}  // namespace Zeph
