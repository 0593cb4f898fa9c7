#pragma once
// A shadow drawn on a map: sized once when it is created (a fixed size, or a touch larger than drawn so
// no seam shows) and made see-through.

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Zeph {

class MapShadow final : public Engine::Component {
public:
    // Template fields: fixScale.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;

    float fixScale = 0;  // 0 or less: grow by a hair instead
};

}  // namespace Zeph
