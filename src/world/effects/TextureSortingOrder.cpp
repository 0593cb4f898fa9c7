/*
 * Turns the object's world z into a sorting order once and gives it to whichever of sprite
 * renderer, mesh renderer and sorting group the object has. Later moves leave the order as it is.
 */
#include "world/effects/TextureSortingOrder.h"

#include "engine/reflect/Types.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& TextureSortingOrder::StaticClass() {
    static const auto info = Engine::ComponentClass<TextureSortingOrder>("Zeph.TextureSortingOrder")
                                 .Field<&TextureSortingOrder::startSortingOrder>("startSortingOrder")
                                 .Build();
    return *info;
}

void TextureSortingOrder::OnFirstFrame() {
    // A hundred orders to one unit of z: a start of 10 at z 1.5 gives -140, and at z -0.5 gives
    // 60. The cast cuts towards zero, so depths closer than 0.01 can share an order.
    const int32_t order = startSortingOrder - static_cast<int32_t>(GetTransform().Position().z * 100.0f);
    const Engine::SceneObject& go = GetSceneObject();
    if (auto* sprite = go.GetComponent<Engine::SpriteRenderer>()) sprite->sortingOrder = order;
    if (auto* mesh = go.GetComponent<Engine::MeshRenderer>()) mesh->sortingOrder = order;
    if (auto* group = go.GetComponent<Engine::SortingGroup>()) group->sortingOrder = order;
}

}  // namespace Zeph
