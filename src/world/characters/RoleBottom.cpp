/*
 * Dresses the ground shadow once and then switches between its pictures. Init finds the picture
 * nodes under the shadow node and gives each its scale, texture, order and tint, from the role's
 * fields and the map's current weather. DisplayShadow afterwards only turns pictures on and off. A
 * change of weather, map or role fields therefore shows only after another Init.
 */
#include "world/characters/RoleBottom.h"

#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/MapMgr.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

Engine::SpriteRenderer* Picture(const Engine::Transform* shadow, std::string_view angle) {
    return ZephHelper::FindChildNodeComponent<Engine::SpriteRenderer>(shadow, angle);
}

std::shared_ptr<Engine::Texture> OfWeather(const std::vector<std::shared_ptr<Engine::Texture>>& pictures,
                                           EMapWeather weather) {
    const auto w = static_cast<size_t>(weather);
    // The weather's number is the index. A list too short for it gives no picture instead of
    // reading past the end.
    return w < pictures.size() ? pictures[w] : nullptr;
}

// Dusk darkens the shadow; dusk and night thin it; under a roof there is none to see.
Engine::Color Tint(EMapWeather weather) {
    const float t = weather == EMapWeather::傍晚 ? 0.6f : 1.0f;
    float a = weather == EMapWeather::傍晚 || weather == EMapWeather::夜晚 ? 0.5f : 0.8f;
    // Dusk gives 0.6 grey at alpha 0.5, night white at 0.5 and other weathers white at 0.8; a roof
    // changes only the alpha.
    if (ZephHelper::IsInDoor(MapMgr::nowMapId)) a = 0;
    return {t, t, t, a};
}

}  // namespace

const Engine::ClassInfo& RoleBottom::StaticClass() {
    static const auto info = Engine::ComponentClass<RoleBottom>("Zeph.RoleBottom")
                                 .Field<&RoleBottom::shadowArr45>("shadowArr45")
                                 .Field<&RoleBottom::shadowArr90>("shadowArr90")
                                 .Build();
    return *info;
}

void RoleBottom::Init(RoleCharacter& role) {
    bottomShadow = ZephHelper::FindChildNode(&GetTransform(), "影子");
    // Without this node there is nothing to dress, so the picture lookups are skipped too.
    if (!bottomShadow) return;
    shadow45 = Picture(bottomShadow.Get(), "45");
    shadow90 = Picture(bottomShadow.Get(), "90");
    shadow180 = Picture(bottomShadow.Get(), "180");
    shadow0 = Picture(bottomShadow.Get(), "0");
    bottomShadow->SetLocalPosition(role.shadowPos);

    const EMapWeather weather = MapMgr::weatherCur;
    const struct {
        Engine::SpriteRenderer* sprite;
        Engine::Vector3 scale;
        const std::vector<std::shared_ptr<Engine::Texture>>& pictures;
    } facings[] = {{shadow45.Get(), role.shadowScale45, shadowArr45},
                   {shadow90.Get(), role.shadowScale90, shadowArr90},
                   {shadow180.Get(), role.shadowScale180, shadowArr45},
                   {shadow0.Get(), role.shadowScale0, shadowArr45}};
    for (const auto& facing : facings) {
        // A template may leave out an angle; the others are still set up.
        if (!facing.sprite) continue;
        facing.sprite->GetTransform().SetLocalScale(facing.scale);
        facing.sprite->sprite = OfWeather(facing.pictures, weather);
        // The same sum as the role's emote uses, which adds one more to lie above.
        facing.sprite->sortingOrder = role.rootSortingOrder + role.sortOrderOffset;
        facing.sprite->color = Tint(weather);
    }
    // No facing has the angle -1, so all pictures go off until a movement state picks one.
    DisplayShadow(-1);
    // DisplayShadow switches only the pictures below this node, so choosing an angle never undoes
    // this setting.
    bottomShadow->GetSceneObject().SetActive(role.hasShadow);
}

void RoleBottom::DisplayShadow(int angle) {
    const struct {
        Engine::SpriteRenderer* sprite;
        int angle;
    } facings[] = {{shadow45.Get(), 45}, {shadow90.Get(), 90}, {shadow180.Get(), 180}, {shadow0.Get(), 0}};
    for (const auto& facing : facings)
        if (facing.sprite) facing.sprite->GetSceneObject().SetActive(facing.angle == angle);
}

}  // namespace Zeph
