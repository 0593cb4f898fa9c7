#pragma once
// An endless strip of sprites: setting its position shifts every sprite and wraps those that leave the
// strip round to its other end.

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Containers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Zeph {

class ZephSpriteCycle final : public Engine::Component {
public:
    static const Engine::ClassInfo& StaticClass();  // template fields: spriteTransformList, xRange, offset

    void OnCreated() override { SetPosition(0); }

    // Divided by the object's x scale when that is positive.
    void SetPosition(float value);
    float Position() const { return mPosition; }

    Engine::List<Engine::Ref<Engine::Transform>> spriteTransformList;
    float xRange = 0;
    // A shift of the whole strip, as a share of its width.
    float offset = 0;
    float totalWidth = 1;
    float mPosition = 0;
};

}  // namespace Zeph
