/*
 * Works once, at creation: it settles the object's scale and then asks for a white sprite colour
 * with the shadow's alpha.
 */
#include "world/effects/MapShadow.h"

#include "core/util/ZephHelper.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

namespace {
// Added to the scale, not multiplied: 1 becomes 1.002 and 0.5 becomes 0.502, so a small shadow
// grows more in proportion.
constexpr float kGrowth = 0.002f;
constexpr float kShadowAlpha = 0.4f;
}  // namespace

const Engine::ClassInfo& MapShadow::StaticClass() {
    static const auto info =
        Engine::ComponentClass<MapShadow>("Zeph.MapShadow").Field<&MapShadow::fixScale>("fixScale").Build();
    return *info;
}

void MapShadow::OnCreated() {
    Engine::Transform& t = GetTransform();
    if (fixScale > 0) t.SetLocalScale({fixScale, fixScale, fixScale});
    else t.SetLocalScale(t.LocalScale() + Engine::Vector3{kGrowth, kGrowth, kGrowth});
    ZephHelper::SetSpriteRendererColor(GetSceneObject(), {1, 1, 1, kShadowAlpha});
}

}  // namespace Zeph
