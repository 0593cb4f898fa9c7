/*
 * Adds a common base to recorded orders: OnCreated notes them in selfnum, and Set, also run on
 * enabling, writes base plus note to the renderers. The two lists are matched by position, so the
 * renderers must still be found in the order they had at creation.
 */
#include "world/effects/ParticleSortingOrder.h"

#include <algorithm>

#include "engine/reflect/Types.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& ParticleSortingOrder::StaticClass() {
    static const auto info = Engine::ComponentClass<ParticleSortingOrder>("Zeph.ParticleSortingOrder")
                                 .Field<&ParticleSortingOrder::sorting>("sorting")
                                 .Build();
    return *info;
}

void ParticleSortingOrder::OnCreated() {
    selfnum.clear();
    for (const auto* renderer : GetSceneObject().GetComponentsInChildren<Engine::ParticleSystemRenderer>(true))
        selfnum.push_back(renderer->sortingOrder);
}

void ParticleSortingOrder::Set(int32_t order) {
    sorting = order;
    const auto renderers = GetSceneObject().GetComponentsInChildren<Engine::ParticleSystemRenderer>(true);
    // Renderers added after the recording have no order of their own to keep.
    const size_t count = std::min(renderers.size(), selfnum.size());
    // Counted from the recorded order, not the current one: 0 and 2 become 10 and 12 after
    // Set(10), then 5 and 7 after Set(5).
    for (size_t i = 0; i < count; ++i) renderers[i]->sortingOrder = order + selfnum[i];
}

}  // namespace Zeph
