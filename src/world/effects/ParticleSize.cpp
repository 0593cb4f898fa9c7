/*
 * Applies each new scale as a ratio to the last one, kept in prevScale, so repeated calls do not
 * pile up. OnCreated has to run before the first Init, since it takes the starting value from
 * particleScale.
 */
#include "world/effects/ParticleSize.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& ParticleSize::StaticClass() {
    static const auto info = Engine::ComponentClass<ParticleSize>("Zeph.ParticleSize")
                                 .Field<&ParticleSize::particleScale>("particleScale")
                                 .Field<&ParticleSize::alsoScaleSceneobject>("alsoScaleSceneobject")
                                 .Build();
    return *info;
}

void ParticleSize::Init(float newScale) {
    // Written as a negation to turn NaN away as well, which would otherwise stay in prevScale and
    // spoil later ratios.
    if (!(newScale > 0) || newScale == prevScale) return;
    // Worked out before prevScale is overwritten. From 1 to 2 it is 2 and a size of 3 becomes 6;
    // back to 1 it is 0.5 and the size is 3 again.
    const float f = newScale / prevScale;
    particleScale = prevScale = newScale;
    Engine::SceneObject& go = GetSceneObject();
    if (alsoScaleSceneobject) go.GetTransform().SetLocalScale({newScale, newScale, newScale});
    for (Engine::ParticleSystem* particles : go.GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        particles->startSpeed *= f;
        particles->startSize *= f;
        particles->gravityModifier *= f;
    }
    for (Engine::TrailRenderer* trail : go.GetComponentsInChildren<Engine::TrailRenderer>()) {
        trail->startWidth *= f;
        trail->endWidth *= f;
    }
}

}  // namespace Zeph
