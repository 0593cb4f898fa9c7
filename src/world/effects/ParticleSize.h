#pragma once
// Resizes a pooled effect: its particles and trails grow with the scale it is given, and its object too
// unless told otherwise.

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Zeph {

class ParticleSize final : public Engine::Component {
public:
    // Template fields: particleScale, alsoScaleSceneobject.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override { prevScale = particleScale; }
    // Only a positive scale that differs from the last one changes anything.
    void Init(float newScale);

    float particleScale = 1;
    bool alsoScaleSceneobject = true;
    float prevScale = 1;
};

}  // namespace Zeph
