#pragma once
// Shows an object, and sets its particles, by the device's render-quality level: an object not drawn at
// the level has its behaviours, emission and renderers switched off.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Kestrel {

struct ParticleConfig {
    float _emissionRate = 0;  // particles per second
    int32_t _maxParticles = 0;

    static const Engine::ClassInfo& StaticClass();
};

class ObjectRenderQuality : public Engine::Component {
public:
    void OnCreated() override { setRender(); }

    // Also when the framework shows tagged objects again.
    void setRender();

    bool _RenderInLowMode = false;
    bool _RenderInNormalMode = false;
    bool _RenderInHighMode = true;
    bool _RenderInVeryHighMode = true;
    ParticleConfig _particleConfigInLowMode;
    ParticleConfig _particleConfigInNormalMode;
    ParticleConfig _particleConfigInHighMode;
    ParticleConfig _particleConfigInVeryHighMode;
    // The particle system's own settings, recorded before a level's are applied.
    ParticleConfig _orgParticleConfig;

    static const Engine::ClassInfo& StaticClass();

private:
    void setScriptEnable(bool enable);
    // A level's settings when both are set, else the recorded ones.
    void setParticle(const ParticleConfig& config);
};

}  // namespace Kestrel
