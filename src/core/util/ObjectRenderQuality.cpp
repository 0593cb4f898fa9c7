/*
 * Applies the device's quality level to one scene object. The level picks a visibility flag and a
 * particle configuration by index; a hidden object has its components switched off, and a shown
 * one has its particle settings recorded and then replaced. The recorded settings serve as the
 * fallback when the level's configuration is incomplete, so recording has to come before applying.
 */
#include "core/util/ObjectRenderQuality.h"

#include "core/startup/Device.h"
#include "engine/reflect/Record.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Kestrel {

const Engine::ClassInfo& ParticleConfig::StaticClass() {
    // Built once on the first call and kept for the whole run, so the returned reference stays
    // valid.
    static const auto info = Engine::StructClass<ParticleConfig>("Kestrel.ParticleConfig", "")
                                 .Field<&ParticleConfig::_emissionRate>("_emissionRate")
                                 .Field<&ParticleConfig::_maxParticles>("_maxParticles")
                                 .Build();
    return *info;
}

const Engine::ClassInfo& ObjectRenderQuality::StaticClass() {
    using O = ObjectRenderQuality;
    static const auto info = Engine::ComponentClass<O>("Kestrel.ObjectRenderQuality")
                                 .Field<&O::_RenderInLowMode>("_RenderInLowMode")
                                 .Field<&O::_RenderInNormalMode>("_RenderInNormalMode")
                                 .Field<&O::_RenderInHighMode>("_RenderInHighMode")
                                 .Field<&O::_RenderInVeryHighMode>("_RenderInVeryHighMode")
                                 .Field<&O::_particleConfigInLowMode>("_particleConfigInLowMode")
                                 .Field<&O::_particleConfigInNormalMode>("_particleConfigInNormalMode")
                                 .Field<&O::_particleConfigInHighMode>("_particleConfigInHighMode")
                                 .Field<&O::_particleConfigInVeryHighMode>("_particleConfigInVeryHighMode")
                                 .Build();
    return *info;
}

void ObjectRenderQuality::setRender() {
    const Renderquality level = Device::getRenderQualityLevle();
    // Both arrays are indexed by the numeric value of the level, so their order must match that of
    // Renderquality.
    const bool shown[] = {_RenderInLowMode, _RenderInNormalMode, _RenderInHighMode, _RenderInVeryHighMode};
    const ParticleConfig* configs[] = {&_particleConfigInLowMode, &_particleConfigInNormalMode,
                                       &_particleConfigInHighMode, &_particleConfigInVeryHighMode};
    const auto index = static_cast<size_t>(level);
    // A level outside the four leaves the object as it is.
    if (index >= std::size(shown)) return;
    if (!shown[index]) {
        setScriptEnable(false);
        return;
    }
    if (auto* particles = GetSceneObject().GetComponent<Engine::ParticleSystem>()) {
        // Recorded first because setParticle may fall back on these values.
        _orgParticleConfig._emissionRate = particles->emissionRate;
        _orgParticleConfig._maxParticles = particles->maxParticles;
        setParticle(*configs[index]);
    }
}

void ObjectRenderQuality::setScriptEnable(bool enable) {
    for (Engine::Component* component : GetSceneObject().GetComponents<Engine::Component>()) {
        // A particle system has only its emission flag switched and is not itself disabled;
        // everything else goes through SetEnabled.
        if (auto* particles = dynamic_cast<Engine::ParticleSystem*>(component))
            particles->emissionEnabled = enable;
        else
            component->SetEnabled(enable);
    }
}

void ObjectRenderQuality::setParticle(const ParticleConfig& config) {
    auto* particles = GetSceneObject().GetComponent<Engine::ParticleSystem>();
    if (!particles) return;
    // Zero in either field marks the whole configuration as not set: a rate of 20 with a maximum
    // of 0 uses both recorded values, not a mix. A level therefore cannot silence particles by
    // giving 0.
    const bool levelSet = config._emissionRate != 0 && config._maxParticles != 0;
    const ParticleConfig& applied = levelSet ? config : _orgParticleConfig;
    particles->emissionRate = applied._emissionRate;
    particles->maxParticles = applied._maxParticles;
}

}  // namespace Kestrel
